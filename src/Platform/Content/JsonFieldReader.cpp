/*
 * Converts the values of one JSON object into typed fields, driven by the names that a component's
 * or asset's `Read` asks for. Every read first calls `Take`, which picks the value and normally
 * notes its name in `m_Label`; the conversions that follow build their error messages from that
 * label. Lists and records nest: `List` lends each element to the next read through `m_Element`,
 * while `Record` starts a second reader on the inner object. Names asked for are collected in
 * `m_Visited`, so the check for unknown names makes sense only after `Read` has finished.
 */
#include "Platform/Content/JsonFieldReader.h"

#include <cmath>
#include <limits>

#include "Platform/Content/ContentDependencies.h"
#include "Platform/Content/ContentError.h"
#include "Platform/Content/ReferenceResolver.h"

namespace Platform {

using ContentJson::Describe;

// The JSON is held by reference and must outlive the reader.
JsonFieldReader::JsonFieldReader(const Json& fields, std::string owner, ContentDependencies& dependencies,
                                 ReferenceResolver* references)
    : m_Fields(fields), m_Owner(std::move(owner)), m_Dependencies(dependencies), m_References(references) {}

const ContentJson::Json* JsonFieldReader::Take(const char* name) {
    // A list element is handed out once and then cleared, so a further read in the same visit
    // looks up a named field again. The label is left alone here, because `List` has already set
    // it to the element's place.
    if (m_Element) return std::exchange(m_Element, nullptr);
    m_Label = name;
    // Noted even when the file leaves the field out; what counts is that the class knows the name.
    m_Visited.emplace(name);
    const auto found = m_Fields.find(name);
    return found == m_Fields.end() ? nullptr : &*found;
}

std::string JsonFieldReader::Where() const { return ContentJson::At(m_Owner, m_Label); }

void JsonFieldReader::Fail(const std::string& problem) const { throw ContentError(Where() + ": " + problem); }

std::optional<std::string> JsonFieldReader::FirstUnknownName() const {
    for (const auto& entry : m_Fields.items())
        if (!m_Visited.contains(entry.key())) return entry.key();
    return std::nullopt;
}

namespace {

const std::string IntegerRange = "an integer field holds " + std::to_string(std::numeric_limits<int>::min()) + " to " +
                                 std::to_string(std::numeric_limits<int>::max());
// The float's limit, 3.40282e38, as an author would write it.
const std::string NumberRange = "a number field holds about -3.4e38 to 3.4e38";

std::string OutOfRange(const ContentJson::Json& value, const std::string& range) {
    return "the number " + Describe(value) + " is out of range: " + range;
}

bool FitsInt(const ContentJson::Json& value) {
    constexpr auto least = std::numeric_limits<int>::min();
    constexpr auto most = std::numeric_limits<int>::max();
    // Unsigned values are compared first, as they may not fit the signed type:
    // 18446744073709551615 read as a signed 64-bit number would become -1 and pass the test below.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(most);
    return value.get<std::int64_t>() >= least && value.get<std::int64_t>() <= most;
}

// Checked as a double: a double past the float range has no float to become.
bool FitsFloat(const ContentJson::Json& value) {
    return std::abs(value.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace

// The order of the checks decides the message: a huge number is reported as out of range and not
// as a wrong kind, 1.5 is not an integer, and 3000000000 is an integer that does not fit a 32-bit
// int. A value written 2.0 is refused too, since the parser stores it as a floating-point number.
int JsonFieldReader::ToInt(const Json& value) const {
    if (ContentJson::IsHugeNumber(value)) Fail(OutOfRange(value, IntegerRange));
    if (!value.is_number_integer()) Fail("expected an integer, got " + Describe(value));
    if (!FitsInt(value)) Fail(OutOfRange(value, IntegerRange));
    return value.get<int>();
}

// The range is checked before the cast: 1e39 is a valid double but lies beyond the largest float.
float JsonFieldReader::ToFloat(const Json& value) const {
    if (!ContentJson::IsNumber(value)) Fail("expected a number, got " + Describe(value));
    if (ContentJson::IsHugeNumber(value) || !FitsFloat(value)) Fail(OutOfRange(value, NumberRange));
    return static_cast<float>(value.get<double>());
}

// Numbers the file does not give stay 0, so [1, 2] becomes (1, 2, 0, 0). Callers cut the result
// down to the size they need, and must look at the array's own size if a missing number means
// something else than 0.
Vec4 JsonFieldReader::ToNumbers(const Json& value, int least, int most, const char* form) const {
    const auto count = static_cast<int>(value.is_array() ? value.size() : 0);
    if (!value.is_array() || count < least || count > most)
        Fail(std::string("expected ") + form + ", got " + Describe(value));
    Vec4 numbers{0.0f};
    for (int i = 0; i < count; ++i) {
        // `ToFloat` would refuse this as well, but here the message can show the whole form
        // expected.
        if (!ContentJson::IsNumber(value[i]))
            Fail(std::string("expected ") + form + " of numbers, got " + Describe(value[i]));
        numbers[i] = ToFloat(value[i]);
    }
    return numbers;
}

void JsonFieldReader::Value(const char* name, int& value) {
    if (const Json* json = Take(name)) value = ToInt(*json);
}

void JsonFieldReader::Value(const char* name, float& value) {
    if (const Json* json = Take(name)) value = ToFloat(*json);
}

void JsonFieldReader::Value(const char* name, bool& value) {
    const Json* json = Take(name);
    if (!json) return;
    if (!json->is_boolean()) Fail("expected true or false, got " + Describe(*json));
    value = json->get<bool>();
}

void JsonFieldReader::Value(const char* name, std::string& value) { ReadText(name, value); }

// The result tells a field that is left out from one holding an empty string, which `SceneName`
// needs to know.
bool JsonFieldReader::ReadText(const char* name, std::string& value) {
    const Json* json = Take(name);
    if (!json) return false;
    if (!json->is_string()) Fail("expected a string, got " + Describe(*json));
    value = json->get<std::string>();
    return true;
}

void JsonFieldReader::Value(const char* name, Vec2& value) {
    if (const Json* json = Take(name)) value = Vec2{ToNumbers(*json, 2, 2, "[x, y]")};
}

void JsonFieldReader::Value(const char* name, Vec3& value) {
    if (const Json* json = Take(name)) value = Vec3{ToNumbers(*json, 3, 3, "[x, y, z]")};
}

void JsonFieldReader::Value(const char* name, Quat& value) {
    const Json* json = Take(name);
    // The file holds three angles, not the four numbers of a quaternion.
    if (json) value = Math::EulerDegrees(Vec3{ToNumbers(*json, 3, 3, "[x, y, z] in Euler degrees")});
}

void JsonFieldReader::Value(const char* name, Color& value) {
    const Json* json = Take(name);
    if (!json) return;
    const Vec4 rgba = ToNumbers(*json, 3, 4, "[r, g, b] or [r, g, b, a]");
    // A color without alpha is opaque: [1, 0, 0] gives alpha 1, where `ToNumbers` alone would
    // leave 0.
    value = Color{rgba.r, rgba.g, rgba.b, json->size() == 4 ? rgba.a : 1.0f};
}

// Only a name written in the file is passed on; a default kept from the class is not. The error
// from `NameScene` does not know the field, so the place is added here.
void JsonFieldReader::SceneName(const char* name, std::string& value) {
    if (!ReadText(name, value)) return;
    try {
        m_Dependencies.NameScene(value, Where());
    } catch (const ContentError& error) {
        throw error.Within(Where());
    }
}

const std::string* JsonFieldReader::LinkPath(const Json& value, const char* key) const {
    // The object must have exactly this one key. One with an extra key gives null as well, and so
    // ends in the caller's message about the accepted forms.
    if (!value.is_object() || value.size() != 1 || !value.contains(key)) return nullptr;
    const Json& path = value[key];
    if (!path.is_string()) Fail(std::string("\"") + key + "\" needs a path string, got " + Describe(path));
    return &path.get_ref<const std::string&>();
}

// Asks for a reference, not a copy, so in a cycle of files the returned root may belong to a
// prefab that is still being read.
GameObject& JsonFieldReader::Prefab(const std::string& path) const {
    ContentJson::RequireContentPath(path, Where());
    try {
        return m_Dependencies.RequirePrefab(path, PrefabUse::Reference);
    } catch (const ContentError& error) {
        throw error.Within(Where());
    }
}

// An explicit null clears the field, while leaving it out keeps the default. A "ref" is only
// queued with the resolver, under the place it was written, whereas a "prefab" is loaded and set
// at once.
void JsonFieldReader::Object(const char* name, GameObject*& value) {
    const Json* json = Take(name);
    if (!json) return;
    if (json->is_null()) {
        value = nullptr;
    } else if (const std::string* path = LinkPath(*json, "ref")) {
        if (!m_References) Fail("a data asset has no objects to refer to; use {\"prefab\": PATH}");
        m_References->AddObject(value, *path, Where());
    } else if (const std::string* prefab = LinkPath(*json, "prefab")) {
        value = &Prefab(*prefab);
    } else {
        Fail("expected null, {\"ref\": PATH} or {\"prefab\": PATH}, got " + Describe(*json));
    }
}

void JsonFieldReader::ComponentLink(const char* name, ComponentSlot slot) {
    const Json* json = Take(name);
    if (!json) return;
    if (json->is_null()) {
        slot.Set(nullptr);
    } else if (const std::string* path = LinkPath(*json, "ref")) {
        if (!m_References) Fail("a data asset has no objects to refer to; use {\"prefab\": PATH}");
        m_References->AddComponent(slot, *path, Where());
    } else if (const std::string* prefab = LinkPath(*json, "prefab")) {
        // The field needs a component, but the file names a prefab, so a matching component is
        // looked for on the prefab's root.
        Component* component = slot.FindOn(Prefab(*prefab));
        if (!component || !slot.Set(component))
            Fail("the root of \"" + *prefab + "\" has no component of the field's class");
    } else {
        Fail("expected null, {\"ref\": PATH} or {\"prefab\": PATH}, got " + Describe(*json));
    }
}

void JsonFieldReader::AssetLink(const char* name, AssetSlot slot) {
    const Json* json = Take(name);
    if (!json) return;
    if (json->is_null()) {
        slot.Set(nullptr);
        return;
    }
    const std::string* path = LinkPath(*json, "asset");
    if (!path) Fail("expected null or {\"asset\": PATH}, got " + Describe(*json));
    ContentJson::RequireContentPath(*path, Where());
    Asset* asset = nullptr;
    try {
        asset = &m_Dependencies.RequireAsset(*path);
    } catch (const ContentError& error) {
        throw error.Within(Where());
    }
    // The slot checks the class, since the path alone does not tell what kind of asset it leads
    // to.
    if (!slot.Set(asset))
        Fail("asset \"" + *path + "\" is of class " + m_Dependencies.AssetClassName(*asset) +
             ", which the field does not take");
}

void JsonFieldReader::List(const char* name, ListSlot slot) {
    const Json* json = Take(name);
    if (!json) return;
    if (!json->is_array()) Fail("expected a list [...], got " + Describe(*json));
    // Done once, before any element is read, so that the list does not grow while its elements are
    // being filled. An empty array leaves an empty list.
    slot.Resize(json->size());
    // Kept because each element overwrites the label. For a list within a list, the saved label is
    // already "m_Grid[1]", which makes the inner places "m_Grid[1][0]" and so on.
    const std::string label = m_Label;
    for (std::size_t i = 0; i < json->size(); ++i) {
        m_Label = label + "[" + std::to_string(i) + "]";
        m_Element = &(*json)[i];
        slot.Visit(i, name, *this);
        // If the visit did not take the element, it must not be left for the next named field to
        // pick up.
        m_Element = nullptr;
    }
    m_Label = label;
}

// The inner object gets a reader of its own, so its names are checked apart from the outer ones
// and the same name may occur in both. The current place becomes the inner reader's owner, which
// keeps messages from deep inside complete.
void JsonFieldReader::Record(const char* name, RecordSlot slot) {
    const Json* json = Take(name);
    if (!json) return;
    if (!json->is_object()) Fail("expected an object {...}, got " + Describe(*json));
    JsonFieldReader reader(*json, Where(), m_Dependencies, m_References);
    slot.Read(reader);
    if (const auto unknown = reader.FirstUnknownName()) Fail("\"" + *unknown + "\" is not a field here");
}

}  // namespace Platform

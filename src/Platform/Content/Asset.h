#pragma once
// A data asset: an authored record that lives in the content library, not in
// a scene, so it survives every scene load (the progress store, the item
// catalogue, materials, clips). One instance per content path.

#include <string>

namespace Platform {

class Authored;
class Engine;

class Asset {
public:
    virtual ~Asset() = default;

    // Authored fields, see Authored.h.
    virtual void Read(Authored&) {}

    // The content path without extension ("data/DataStorage"); empty for
    // assets made in code.
    const std::string& Path() const { return m_Path; }
    // The engine whose library holds the asset; null for a free-standing one.
    Engine* GetEngine() const { return m_Engine; }

    void Bind(Engine* engine, std::string path) {
        m_Engine = engine;
        m_Path = std::move(path);
    }

private:
    Engine* m_Engine = nullptr;
    std::string m_Path;
};

}  // namespace Platform

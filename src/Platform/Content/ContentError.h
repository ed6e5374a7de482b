#pragma once
// A content file that cannot be used. Thrown while one file is being read,
// caught where the library takes the file in, logged once and remembered.
// The message grows a prefix on its way out ("Coin: components[0]: ..."
// becomes "content/prefabs/Coin.json: Coin: components[0]: ..."); the root
// cause stays the message of the file where the trouble started, so the
// content check can point an author at the file to fix.

#include <stdexcept>
#include <string>

namespace Platform {

class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message, std::string rootCause = {})
        : std::runtime_error(message), m_RootCause(std::move(rootCause)) {}

    // The message of another bad file this one depends on; empty when the
    // trouble is in this file.
    const std::string& RootCause() const { return m_RootCause; }

    // The same error seen from further out: "where: message".
    ContentError Within(const std::string& where) const { return ContentError(where + ": " + what(), m_RootCause); }

private:
    std::string m_RootCause;
};

}  // namespace Platform

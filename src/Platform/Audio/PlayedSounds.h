#pragma once
// The record of the last plays, oldest first, kept in a ring of fixed size:
// once made, recording a play allocates nothing, however long the run, so
// a sound asked for in a frame costs that frame no heap.

#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

struct PlayedSound {
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
};

class PlayedSounds {
public:
    explicit PlayedSounds(std::size_t kept) : m_Ring(kept) {}

    // The oldest play goes once `kept` are held.
    void Add(PlayedSound sound) {
        m_Ring[Slot(m_Count)] = std::move(sound);
        if (m_Count < m_Ring.size())
            ++m_Count;
        else
            m_Oldest = Slot(1);
    }
    void Clear() {
        m_Oldest = 0;
        m_Count = 0;
    }

    std::size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }
    const PlayedSound& operator[](std::size_t i) const { return m_Ring[Slot(i)]; }
    const PlayedSound& back() const { return (*this)[m_Count - 1]; }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = PlayedSound;
        using difference_type = std::ptrdiff_t;
        using pointer = const PlayedSound*;
        using reference = const PlayedSound&;

        const_iterator() = default;
        const_iterator(const PlayedSounds* sounds, std::size_t at) : m_Sounds(sounds), m_At(at) {}
        reference operator*() const { return (*m_Sounds)[m_At]; }
        pointer operator->() const { return &(*m_Sounds)[m_At]; }
        const_iterator& operator++() {
            ++m_At;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++m_At;
            return before;
        }
        bool operator==(const const_iterator& other) const { return m_At == other.m_At; }

    private:
        const PlayedSounds* m_Sounds = nullptr;
        std::size_t m_At = 0;
    };

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_Count}; }

private:
    std::size_t Slot(std::size_t i) const { return (m_Oldest + i) % m_Ring.size(); }

    std::vector<PlayedSound> m_Ring;
    std::size_t m_Oldest = 0;
    std::size_t m_Count = 0;
};

}  // namespace Platform

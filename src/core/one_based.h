#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace quillbay {

// The game counts columns, rows, lines and boxes from 1, and so do these tables,
// so that `Draw(c)` and `Card(c, r)` mean the column and row a player counts.
template <typename T, std::size_t N> class OneBased {
  public:
    T& operator()(int i) {
        assert(i >= 1 && i <= static_cast<int>(N));
        return items_[static_cast<std::size_t>(i - 1)];
    }
    const T& operator()(int i) const {
        assert(i >= 1 && i <= static_cast<int>(N));
        return items_[static_cast<std::size_t>(i - 1)];
    }
    void fill(const T& value) { items_.fill(value); }
    static constexpr int size() { return static_cast<int>(N); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    bool operator==(const OneBased&) const = default;

  private:
    std::array<T, N> items_{};
};

// The card, kept column by column: `Card(c, r)` with c and r from 1 to 5.
template <typename T> class CardGrid {
  public:
    T& operator()(int c, int r) { return columns_(c)(r); }
    const T& operator()(int c, int r) const { return columns_(c)(r); }
    bool operator==(const CardGrid&) const = default;

  private:
    OneBased<OneBased<T, 5>, 5> columns_;
};

} // namespace quillbay

#pragma once

#include <cstddef>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

namespace lisvert {

// A text that takes 16 bytes where std::string takes 32: up to 15 bytes are kept in place, a
// longer text in an allocation of its own. For the texts of a detail line, of which a listing
// may hold millions; it reads as a std::string_view.
class TShortText {
public:
    static constexpr std::size_t kInline = 15;

    // Made from and read as a text, without ceremony.
    TShortText() noexcept { SetInlineSize(0); }
    TShortText(std::string_view text) {
        SetInlineSize(0);
        Assign(text);
    }
    TShortText(const char* text) : TShortText(std::string_view(text)) {}
    TShortText(const std::string& text) : TShortText(std::string_view(text)) {}
    TShortText(const TShortText& other) : TShortText(other.View()) {}
    TShortText(TShortText&& other) noexcept;
    ~TShortText() { Release(); }

    TShortText& operator=(std::string_view text) {
        Assign(text);
        return *this;
    }
    TShortText& operator=(const char* text) { return *this = std::string_view(text); }
    TShortText& operator=(const std::string& text) { return *this = std::string_view(text); }
    TShortText& operator=(const TShortText& other) {
        if (this != &other)
            Assign(other.View());
        return *this;
    }
    TShortText& operator=(TShortText&& other) noexcept;

    std::string_view View() const noexcept {
        if (IsInline())
            return {Bytes_, InlineSize()};
        const char* heap = HeapText();
        return {heap + sizeof(std::size_t), HeapSize(heap)};
    }
    operator std::string_view() const noexcept { return View(); }
    std::string Str() const { return std::string(View()); }
    std::size_t size() const noexcept { return View().size(); }
    bool empty() const noexcept { return View().empty(); }

    friend bool operator==(const TShortText& a, std::string_view b) noexcept {
        return a.View() == b;
    }
    friend std::string operator+(const TShortText& a, std::string_view b) {
        std::string joined(a.View());
        joined += b;
        return joined;
    }
    friend std::ostream& operator<<(std::ostream& out, const TShortText& text);

private:
    // The last byte is the length of a text kept in place, or kOnHeap; a text on the heap has
    // its allocation's address in the first bytes, and the allocation starts with its size.
    static constexpr unsigned char kOnHeap = 0xFF;

    bool IsInline() const noexcept {
        return static_cast<unsigned char>(Bytes_[kInline]) != kOnHeap;
    }
    std::size_t InlineSize() const noexcept { return static_cast<unsigned char>(Bytes_[kInline]); }
    void SetInlineSize(std::size_t size) noexcept { Bytes_[kInline] = static_cast<char>(size); }
    char* HeapText() const noexcept;
    static std::size_t HeapSize(const char* heap) noexcept;
    void Assign(std::string_view text) {
        // The common case in place: a short text over a short one (the text may be this
        // object's own bytes).
        if (text.size() <= kInline && IsInline()) {
            if (!text.empty())
                std::memmove(Bytes_, text.data(), text.size());
            SetInlineSize(text.size());
            return;
        }
        AssignElsewhere(text);
    }
    void AssignElsewhere(std::string_view text);
    void Release() noexcept {
        if (!IsInline())
            ReleaseHeap();
    }
    void ReleaseHeap() noexcept;

    char Bytes_[kInline + 1];
};

static_assert(sizeof(TShortText) == 16);

} // namespace lisvert

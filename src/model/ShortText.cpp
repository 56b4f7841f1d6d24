/*
 * Moves, replaces and frees a text whose last byte tells whether it lies in place or in an
 * allocation the object owns. Assignments that involve the heap on either side come here.
 */
#include "model/ShortText.h"

#include <cstring>
#include <ostream>

namespace lisvert {

TShortText::TShortText(TShortText&& other) noexcept {
    std::memcpy(Bytes_, other.Bytes_, sizeof Bytes_);
    // Both objects now hold the same bytes; emptying the source leaves one owner, so an allocation
    // is freed once.
    other.SetInlineSize(0);
}

TShortText& TShortText::operator=(TShortText&& other) noexcept {
    if (this != &other) {
        Release();
        std::memcpy(Bytes_, other.Bytes_, sizeof Bytes_);
        other.SetInlineSize(0);
    }
    return *this;
}

char* TShortText::HeapText() const noexcept {
    char* heap = nullptr;
    std::memcpy(&heap, Bytes_, sizeof heap);
    return heap;
}

std::size_t TShortText::HeapSize(const char* heap) noexcept {
    std::size_t size = 0;
    std::memcpy(&size, heap, sizeof size);
    return size;
}

void TShortText::AssignElsewhere(std::string_view text) {
    // The text may lie in this object's own bytes or allocation: it is copied before the old
    // allocation goes.
    if (text.size() <= kInline) {
        char copy[kInline];
        if (!text.empty())
            std::memcpy(copy, text.data(), text.size());
        Release();
        if (!text.empty())
            std::memcpy(Bytes_, copy, text.size());
        SetInlineSize(text.size());
        return;
    }
    const std::size_t size = text.size();
    // A throwing new leaves the old text intact, because nothing has been released yet.
    char* heap = new char[sizeof size + size];
    std::memcpy(heap, &size, sizeof size);
    std::memcpy(heap + sizeof size, text.data(), size);
    Release();
    std::memcpy(Bytes_, &heap, sizeof heap);
    // Until this mark is set, the address bytes would read as a short text.
    Bytes_[kInline] = static_cast<char>(kOnHeap);
}

// Call only while the text is on the heap: otherwise the first bytes are no address to delete.
void TShortText::ReleaseHeap() noexcept {
    delete[] HeapText();
    SetInlineSize(0);
}

std::ostream& operator<<(std::ostream& out, const TShortText& text) {
    return out << text.View();
}

} // namespace lisvert

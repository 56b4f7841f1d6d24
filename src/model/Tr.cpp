#include "model/Tr.h"

#include <atomic>

namespace lisvert {

namespace {

std::atomic<TTranslator> Translator{nullptr};

} // namespace

void SetTranslator(TTranslator translator) {
    Translator.store(translator);
}

std::string Tr(const char* context, const char* text) {
    TTranslator translator = Translator.load();
    return translator ? translator(context, text) : std::string(text);
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size() + 32);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            char next = pattern[i + 1];
            if (next == '%') {
                out += '%';
                ++i;
                continue;
            }
            auto index = static_cast<std::size_t>(next - '1');
            if (next >= '1' && next <= '9' && index < args.size()) {
                out += *(args.begin() + index);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace lisvert

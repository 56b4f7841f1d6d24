#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The program's own texts in the user's language. Every text the user reads is written in the
// code in Dutch, the program's first language, inside a call of Tr with a context (the part of
// the program it belongs to); lupdate collects those calls into the catalogues (translations/),
// and the program with a window installs a translator for the chosen language. Without one,
// Tr gives the Dutch text. The core stays free of Qt: it only knows this hook.
namespace lisvert {

// Gives the translation of text (Dutch, UTF-8) in context, or text itself.
using TTranslator = std::string (*)(const char* context, const char* text);

// Installs the translator for the whole program; nullptr: Dutch.
void SetTranslator(TTranslator translator);

std::string Tr(const char* context, const char* text);

// The pattern with %1 to %9 replaced by the arguments in turn (as Qt's arg does): a sentence
// keeps its values where its language puts them. "%%" gives "%".
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace lisvert

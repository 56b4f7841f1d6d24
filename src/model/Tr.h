#pragma once

#include "model/Money.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The program's own texts in the user's language. Every text the user reads is written in the
// code in Dutch, the program's first language, inside a call of Tr with a context (the part of
// the program it belongs to); lupdate collects those calls into the catalogues (translations/),
// and the program with a window installs a translator for the chosen language. Without one,
// Tr gives the Dutch text. The core stays free of Qt: it only knows this hook.
namespace lisvert {

// Gives the translation of text (Dutch, UTF-8) in context, or text itself. For a counted text
// (n not negative; comment is its singular) it gives the form its language uses for n, "%n"
// still in it.
using TTranslator = std::string (*)(const char* context, const char* text, const char* comment,
                                    int n);

// Installs the translator for the whole program; nullptr: Dutch.
void SetTranslator(TTranslator translator);

std::string Tr(const char* context, const char* text);

// A counted text: "%n" in it stands for n. plural is the Dutch text for any number but one and
// singular the Dutch text for one, given when no catalogue is installed; a catalogue holds the
// forms of its language for each n ("%n client", "%n clients"). lupdate reads a call with four
// arguments as counted and shows singular to the translator as its comment.
std::string Tr(const char* context, const char* plural, const char* singular, long long n);

// How the chosen language writes numbers in sentences and on screen: "1.234,56" in Dutch and
// French, "1,234.56" in English. Files the program writes keep their own fixed forms.
struct TNumberMarks {
    char Group = '.';
    char Decimal = ',';
};

void SetNumberMarks(TNumberMarks marks);
TNumberMarks NumberMarks();

// An amount held in cents, as the user reads it: in euros, in the chosen language's marks, the
// thousands grouped: "-1.234.567,89" in Dutch and French, "-1,234,567.89" in English.
std::string FormatCentsForUser(TMoney cents);

// A count in the chosen language's marks: "1.000.000" in Dutch.
std::string FormatCountForUser(std::int64_t count);

// The pattern with %1 to %9 replaced by the arguments in turn (as Qt's arg does): a sentence
// keeps its values where its language puts them. "%%" gives "%".
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace lisvert

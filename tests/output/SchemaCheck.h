#pragma once

#include "support/TempDir.h"
#include "support/Xmllint.h"

#include <string>

namespace lisvert::test {

// Checks an INTERVAT document against the published schema of its root element with xmllint.
// Gives "" when it is valid, otherwise xmllint's report. Call only when SharedDir() is not empty.
inline std::string SchemaErrors(const std::string& document) {
    TTempDir dir;
    std::string file = dir.Write("document.xml", document);
    bool intra = document.find("<ns2:IntraConsignment") != std::string::npos;
    std::string schema =
        SharedDir() + (intra ? "/xsd/NewICO-in_v0_9.xsd" : "/xsd/NewLK-in_v0_9.xsd");
    TXmllintRun run = RunXmllint({"--noout", "--nonet", "--schema", schema, file});
    return run.Validates(file) ? std::string() : "xmllint failed:\n" + run.Output;
}

} // namespace lisvert::test

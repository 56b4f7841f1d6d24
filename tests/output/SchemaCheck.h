#pragma once

#include "support/TempDir.h"

#include <cstdlib>
#include <string>

namespace lisvert::test {

// Checks an INTERVAT document against the published schema of its root element with xmllint.
// Gives "" when it is valid, otherwise xmllint's report. Call only when SharedDir() is not empty.
inline std::string SchemaErrors(const std::string& document) {
    TTempDir dir;
    std::string file = dir.Write("document.xml", document);
    std::string report = dir.File("report.txt");
    bool intra = document.find("<ns2:IntraConsignment") != std::string::npos;
    std::string schema =
        SharedDir() + (intra ? "/xsd/NewICO-in_v0_9.xsd" : "/xsd/NewLK-in_v0_9.xsd");
    std::string command =
        "xmllint --noout --nonet --schema '" + schema + "' '" + file + "' > '" + report + "' 2>&1";
    int status = std::system(command.c_str());
    return status == 0 ? std::string() : "xmllint failed:\n" + ReadFile(report);
}

} // namespace lisvert::test

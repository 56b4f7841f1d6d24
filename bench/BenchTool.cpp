// Tools of the end-to-end benchmark:
//   lisvert_benchtool generate list|intra RECORDS OUT  a fixed-record listing of RECORDS detail
//       records: a few declarants, random clients with repeats to merge, negative and
//       overpunched amounts, CR LF after every record; Belgian numbers with valid check digits
//   lisvert_benchtool generate xml CLIENTS OUT         an intra-community listing in the INTERVAT
//       vocabulary with CLIENTS customers under three declarants, a correcting period for one in
//       ten, in the form INTERVAT documents take (two blanks of indentation, CR LF)
//   lisvert_benchtool generate vatlist CLIENTS OUT     a client listing in the VatList vocabulary
//       with CLIENTS clients under three declarants, drawn as the fixed records' are (repeats,
//       signed and overpunched amounts in cents, one in ten under the threshold)
//   lisvert_benchtool extract CONTAINER OUT            the container's first entry, unpacked
#include <zip.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

class TRecordWriter {
public:
    explicit TRecordWriter(std::FILE* out) : Out_(out) {}

    // A blank record that starts with code; fields are placed at 1-based columns.
    TRecordWriter& Start(const std::string& code) {
        std::memset(Record_, ' ', sizeof Record_);
        return At(1, code);
    }
    TRecordWriter& At(std::size_t column, const std::string& text) {
        std::memcpy(Record_ + column - 1, text.data(), text.size());
        return *this;
    }
    void End() {
        std::fwrite(Record_, 1, sizeof Record_, Out_);
        std::fputs("\r\n", Out_);
    }

private:
    std::FILE* Out_;
    char Record_[128];
};

std::string Digits(unsigned long long value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*llu", width, value);
    return buffer;
}

// A Belgian VAT number of ten digits: eight of base, then the check digits 97 - base mod 97.
std::string BelgianNumber(unsigned long long base) {
    return Digits(base * 100 + (97 - base % 97), 10);
}

// An amount field of width characters in cents: mostly positive, some with a minus sign, some
// with a negative overpunch last character.
std::string Amount(std::mt19937_64& random, unsigned long long cents, int width) {
    std::string text = Digits(cents, width);
    switch (random() % 20) {
    case 0:
        text[0] = '-';
        break;
    case 1:
        text.back() = "}JKLMNOPQR"[text.back() - '0'];
        break;
    default:
        break;
    }
    return text;
}

// Writes the file at path with write(out) through a large buffer; 0, or 1 with the reason on
// standard error.
template <class F> int WriteOutput(const char* path, F write) {
    std::FILE* out = std::fopen(path, "wb");
    if (!out) {
        std::perror(path);
        return 1;
    }
    std::setvbuf(out, nullptr, _IOFBF, 1 << 20);
    write(out);
    if (std::fclose(out) != 0) {
        std::perror(path);
        return 1;
    }
    return 0;
}

int Generate(bool clientListing, unsigned long long records, const char* path) {
    return WriteOutput(path, [&](std::FILE* out) {
        std::mt19937_64 random(20240101);
        TRecordWriter w(out);
        const unsigned long long declarants = 3;
        // Clients are drawn from a pool a little smaller than the records, so some repeat.
        const unsigned long long pool = records - records / 8 + 1;
        const char* countries[] = {"NL", "DE", "FR", "LU", "IT", "AT", "ES", "PL"};

        w.Start("555555")
            .At(7, "Fiduciaire Benchmark")
            .At(39, "Rue de la Loi 16")
            .At(63, "1000BRUSSEL");
        if (clientListing)
            w.At(101, Digits(1, 10));
        else
            w.At(119, Digits(1, 6));
        w.End();
        for (unsigned long long d = 0; d < declarants; ++d) {
            unsigned long long count = records / declarants + (d < records % declarants ? 1 : 0);
            w.Start("000000").At(7, "Declarant " + std::to_string(d + 1)).At(39, "Korenmarkt 1");
            if (clientListing) {
                w.At(63, "9000GENT").At(91, BelgianNumber(4030022 + d));
                w.At(101, Digits(d == 0 ? 2500000 : 0, 10)).At(111, Digits(d == 1, 10));
                w.At(121, "E").At(122, "2023");
            } else {
                w.At(63, "9000GENT").At(93, BelgianNumber(4030022 + d));
                w.At(119, "42023").At(124, "E");
            }
            w.End();
            for (unsigned long long i = 0; i < count; ++i) {
                unsigned long long client = random() % pool;
                w.Start(Digits(1 + i % 999998, 6));
                if (clientListing) {
                    // One client in ten stays under the threshold of 250.00.
                    unsigned long long turnover =
                        random() % 10 == 0 ? random() % 25000 : 25000 + random() % 100000000;
                    w.At(91, BelgianNumber(1000000 + client * 7))
                        .At(101, Amount(random, turnover, 10))
                        .At(111, Amount(random, turnover * 21 / 100, 10));
                } else {
                    w.At(91, countries[client % 8])
                        .At(93, Digits(100000000 + client * 7, 12))
                        .At(105, random() % 4 == 0   ? "S"
                                 : random() % 4 == 0 ? " "
                                                     : "T")
                        .At(106, Amount(random, random() % 100000000, 13));
                    if (random() % 10 == 0)
                        w.At(119, "12022");
                }
                w.End();
            }
            w.Start("999999").End();
        }
    });
}

int GenerateXml(unsigned long long clients, const char* path) {
    return WriteOutput(path, [&](std::FILE* out) {
        std::mt19937_64 random(20240102);
        const unsigned long long declarants = 3;
        const char* countries[] = {"NL", "DE", "FR", "LU", "IT", "AT", "ES", "PL"};
        std::fputs(
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\r\n"
            "<ns2:IntraConsignment IntraListingsNbr=\"3\" "
            "xmlns:ns2=\"http://www.minfin.fgov.be/IntraConsignment\" "
            "xmlns=\"http://www.minfin.fgov.be/InputCommon\">\r\n"
            "  <ns2:Representative>\r\n"
            "    <RepresentativeID issuedBy=\"BE\" identificationType=\"NVAT\">0123456749"
            "</RepresentativeID>\r\n"
            "    <Name>Fiduciaire Benchmark</Name>\r\n"
            "    <Street>Rue de la Loi 16</Street>\r\n"
            "    <PostCode>1000</PostCode>\r\n"
            "    <City>BRUSSEL</City>\r\n"
            "    <CountryCode>BE</CountryCode>\r\n"
            "    <EmailAddress>info@fid.be</EmailAddress>\r\n"
            "    <Phone>+3221234567</Phone>\r\n"
            "  </ns2:Representative>\r\n"
            "  <ns2:RepresentativeReference>01234567490001</ns2:RepresentativeReference>\r\n",
            out);
        unsigned long long sequence = 0;
        for (unsigned long long d = 0; d < declarants; ++d) {
            unsigned long long count = clients / declarants + (d < clients % declarants ? 1 : 0);
            std::fprintf(out,
                         "  <ns2:IntraListing SequenceNumber=\"%llu\" ClientsNbr=\"%llu\" "
                         "AmountSum=\"0.00\">\r\n"
                         "    <ns2:Declarant>\r\n"
                         "      <VATNumber>%s</VATNumber>\r\n"
                         "      <Name>Declarant %llu</Name>\r\n"
                         "      <Street>Korenmarkt 1</Street>\r\n"
                         "      <PostCode>9000</PostCode>\r\n"
                         "      <City>GENT</City>\r\n"
                         "      <CountryCode>BE</CountryCode>\r\n"
                         "    </ns2:Declarant>\r\n"
                         "    <ns2:Period>\r\n"
                         "      <ns2:Quarter>4</ns2:Quarter>\r\n"
                         "      <ns2:Year>2023</ns2:Year>\r\n"
                         "    </ns2:Period>\r\n",
                         d + 1, count, BelgianNumber(4030022 + d).c_str(), d + 1);
            for (unsigned long long i = 0; i < count; ++i) {
                ++sequence;
                unsigned long long cents = random() % 100000000;
                std::fprintf(
                    out,
                    "    <ns2:IntraClient SequenceNumber=\"%llu\">\r\n"
                    "      <ns2:CompanyVATNumber issuedBy=\"%s\">%s</ns2:CompanyVATNumber>\r\n"
                    "      <ns2:Code>%s</ns2:Code>\r\n"
                    "      <ns2:Amount>%llu.%02llu</ns2:Amount>\r\n",
                    i + 1, countries[sequence % 8], Digits(100000000 + sequence * 7, 12).c_str(),
                    random() % 4 == 0   ? "S"
                    : random() % 4 == 0 ? "L"
                                        : "T",
                    cents / 100, cents % 100);
                if (random() % 10 == 0)
                    std::fputs("      <ns2:CorrectingPeriod>\r\n"
                               "        <ns2:Quarter>1</ns2:Quarter>\r\n"
                               "        <ns2:Year>2022</ns2:Year>\r\n"
                               "      </ns2:CorrectingPeriod>\r\n",
                               out);
                std::fputs("    </ns2:IntraClient>\r\n", out);
            }
            std::fputs("  </ns2:IntraListing>\r\n", out);
        }
        std::fputs("</ns2:IntraConsignment>\r\n", out);
    });
}

int GenerateVatList(unsigned long long clients, const char* path) {
    return WriteOutput(path, [&](std::FILE* out) {
        std::mt19937_64 random(20240103);
        const unsigned long long declarants = 3;
        // Clients are drawn from a pool a little smaller than the clients, so some repeat.
        const unsigned long long pool = clients - clients / 8 + 1;
        std::fputs("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<VatList>\r\n", out);
        for (unsigned long long d = 0; d < declarants; ++d) {
            unsigned long long count = clients / declarants + (d < clients % declarants ? 1 : 0);
            std::fprintf(out,
                         "  <DeclarantList>\r\n"
                         "    <CompanyInfo>\r\n"
                         "      <VATNum>%s</VATNum>\r\n"
                         "      <Name>Declarant %llu</Name>\r\n"
                         "      <Street>Korenmarkt 1</Street>\r\n"
                         "      <CityAndZipCode>9000GENT</CityAndZipCode>\r\n"
                         "    </CompanyInfo>\r\n"
                         "    <Period>2023</Period>\r\n"
                         "    <TurnOver>%s</TurnOver>\r\n"
                         "    <Farmer>%d</Farmer>\r\n",
                         BelgianNumber(4030022 + d).c_str(), d + 1,
                         Digits(d == 0 ? 2500000 : 0, 10).c_str(), d == 1 ? 1 : 0);
            for (unsigned long long i = 0; i < count; ++i) {
                unsigned long long client = random() % pool;
                // One client in ten stays under the threshold of 250.00.
                unsigned long long turnover =
                    random() % 10 == 0 ? random() % 25000 : 25000 + random() % 100000000;
                const std::string turnoverText = Amount(random, turnover, 10);
                const std::string amountText = Amount(random, turnover * 21 / 100, 10);
                std::fprintf(out,
                             "    <ClientList>\r\n"
                             "      <CompanyInfo>\r\n"
                             "        <VATNum>%s</VATNum>\r\n"
                             "      </CompanyInfo>\r\n"
                             "      <TurnOver>%s</TurnOver>\r\n"
                             "      <Amount>%s</Amount>\r\n"
                             "    </ClientList>\r\n",
                             BelgianNumber(1000000 + client * 7).c_str(), turnoverText.c_str(),
                             amountText.c_str());
            }
            std::fputs("  </DeclarantList>\r\n", out);
        }
        std::fputs("</VatList>\r\n", out);
    });
}

int Extract(const char* container, const char* path) {
    int error = 0;
    zip_t* za = zip_open(container, ZIP_RDONLY, &error);
    if (!za) {
        std::fprintf(stderr, "cannot open %s\n", container);
        return 1;
    }
    zip_file_t* f = zip_fopen_index(za, 0, 0);
    std::FILE* out = std::fopen(path, "wb");
    if (!f || !out) {
        std::fprintf(stderr, "cannot extract %s to %s\n", container, path);
        return 1;
    }
    static char buffer[1 << 20];
    zip_int64_t n = 0;
    while ((n = zip_fread(f, buffer, sizeof buffer)) > 0)
        std::fwrite(buffer, 1, static_cast<std::size_t>(n), out);
    zip_fclose(f);
    zip_discard(za);
    return std::fclose(out) == 0 && n == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "generate") == 0 &&
        (std::strcmp(argv[2], "list") == 0 || std::strcmp(argv[2], "intra") == 0))
        return Generate(std::strcmp(argv[2], "list") == 0, std::stoull(argv[3]), argv[4]);
    if (argc == 5 && std::strcmp(argv[1], "generate") == 0 && std::strcmp(argv[2], "xml") == 0)
        return GenerateXml(std::stoull(argv[3]), argv[4]);
    if (argc == 5 && std::strcmp(argv[1], "generate") == 0 && std::strcmp(argv[2], "vatlist") == 0)
        return GenerateVatList(std::stoull(argv[3]), argv[4]);
    if (argc == 4 && std::strcmp(argv[1], "extract") == 0)
        return Extract(argv[2], argv[3]);
    std::fprintf(stderr, "usage: lisvert_benchtool generate list|intra|xml|vatlist RECORDS OUT\n"
                         "       lisvert_benchtool extract CONTAINER OUT\n");
    return 2;
}

// What the network can do to the VIES lookup: a server that sends without end, stops in the
// middle, refuses the connection, accepts and never answers, answers one byte at a time, or
// shows a certificate that nobody vouches for. Each ends the lookup with one message and an
// empty result, within the exchange's limits of size and time.
#include "sender/VatCPort.h"
#include "support/UiRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace lisvert {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr std::string_view kWsdlPath = "/taxation_customs/vies/checkVatService.wsdl";
constexpr std::string_view kEndpointPath = "/taxation_customs/vies/services/checkVatService";

// A TCP server on 127.0.0.1 that runs handler on each connection, one after the other. Handlers
// watch Stopping() and give up when the server goes.
class TRawServer {
public:
    using THandler = std::function<void(int fd, const TRawServer& server)>;

    explicit TRawServer(THandler handler) : Handler_(std::move(handler)) {
        Listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (Listen_ < 0 || ::bind(Listen_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(Listen_, 8) != 0 ||
            ::getsockname(Listen_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        Port_ = ntohs(address.sin_port);
        Thread_ = std::thread([this] { Run(); });
    }
    ~TRawServer() {
        Stopping_ = true;
        Thread_.join();
        ::close(Listen_);
    }
    TRawServer(const TRawServer&) = delete;
    TRawServer& operator=(const TRawServer&) = delete;

    std::string Url(std::string_view path, std::string_view scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(Port_) + std::string(path);
    }
    bool Stopping() const { return Stopping_; }

private:
    void Run() {
        while (!Stopping_) {
            pollfd p{Listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            int fd = ::accept4(Listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            Handler_(fd, *this);
            ::close(fd);
        }
    }

    THandler Handler_;
    int Listen_ = -1;
    int Port_ = 0;
    std::atomic<bool> Stopping_{false};
    std::thread Thread_;
};

// Waits up to timeout for fd to become readable; false when the server stops first.
bool WaitReadable(int fd, const TRawServer& server, std::chrono::milliseconds timeout = 10s) {
    for (auto end = std::chrono::steady_clock::now() + timeout;
         !server.Stopping() && std::chrono::steady_clock::now() < end;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) > 0)
            return true;
    }
    return false;
}

// Reads one request: its head and as much of its body as Content-Length gives.
std::string ReadRequest(int fd, const TRawServer& server) {
    std::string data;
    char buffer[4096];
    std::size_t head = std::string::npos;
    std::size_t want = 0;
    while (WaitReadable(fd, server)) {
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        data.append(buffer, static_cast<std::size_t>(n));
        if (head == std::string::npos && (head = data.find("\r\n\r\n")) != std::string::npos) {
            head += 4;
            std::size_t at = data.find("Content-Length:");
            want = at < head ? std::stoul(data.substr(at + 15)) : 0;
        }
        if (head != std::string::npos && data.size() >= head + want)
            break;
    }
    return data;
}

bool Send(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string Response(std::string_view body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + std::string(body);
}

std::string Wsdl(const std::string& endpoint) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:s="http://schemas.xmlsoap.org/wsdl/soap/"
    xmlns:v="urn:ec.europa.eu:taxud:vies:services:checkVat"
    targetNamespace="urn:ec.europa.eu:taxud:vies:services:checkVat">
  <binding name="checkVatBinding" type="v:checkVatPortType">
    <operation name="checkVat"><s:operation soapAction=""/></operation>
  </binding>
  <service name="checkVatService">
    <port name="checkVatPort" binding="v:checkVatBinding">
      <s:address location=")" +
           endpoint + R"("/>
    </port>
  </service>
</definitions>
)";
}

constexpr std::string_view kAnswerStart =
    "<env:Envelope xmlns:env=\"http://schemas.xmlsoap.org/soap/envelope/\"><env:Body>"
    "<ns2:checkVatResponse xmlns:ns2=\"urn:ec.europa.eu:taxud:vies:services:checkVat:types\">"
    "<ns2:countryCode>BE</ns2:countryCode><ns2:vatNumber>0123456749</ns2:vatNumber>"
    "<ns2:requestDate>2025-03-14+01:00</ns2:requestDate><ns2:valid>true</ns2:valid><ns2:name>";

// How a server misbehaves, once the request is read.
enum class TFault { Endless, Cut, Silent, Trickle };

// Sends a valid beginning and then misbehaves. A server without limits of its own would make a
// client without limits hang; these give up after a while so that such a client fails instead.
void Misbehave(int fd, const TRawServer& server, TFault fault, std::string_view start) {
    switch (fault) {
    case TFault::Endless: {
        // No length: the answer lasts until the connection closes.
        if (!Send(fd, "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n\r\n") || !Send(fd, start))
            return;
        const std::string filler(64 * 1024, 'x');
        for (int i = 0; i < 1024 && !server.Stopping(); ++i) // 64 MB at most
            if (!Send(fd, filler))
                return;
        return;
    }
    case TFault::Cut:
        Send(fd, "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 100000\r\n\r\n");
        Send(fd, start);
        return;
    case TFault::Silent: {
        auto end = std::chrono::steady_clock::now() + 30s;
        while (!server.Stopping() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(20ms);
        return;
    }
    case TFault::Trickle: {
        if (!Send(fd, "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n\r\n"))
            return;
        auto end = std::chrono::steady_clock::now() + 30s;
        for (std::size_t i = 0; !server.Stopping() && std::chrono::steady_clock::now() < end; ++i) {
            if (!Send(fd, start.substr(i % start.size(), 1)))
                return;
            std::this_thread::sleep_for(50ms);
        }
        return;
    }
    }
}

// A VIES stand-in whose WSDL (when misbehaveOnWsdl) or whose answer misbehaves.
TRawServer::THandler FaultyVies(TFault fault, bool misbehaveOnWsdl) {
    return [fault, misbehaveOnWsdl](int fd, const TRawServer& server) {
        std::string request = ReadRequest(fd, server);
        std::string wsdl = Wsdl(server.Url(kEndpointPath));
        bool isWsdl = request.starts_with("GET ");
        if (isWsdl && !misbehaveOnWsdl)
            Send(fd, Response(wsdl));
        else
            Misbehave(fd, server, fault, isWsdl ? std::string_view(wsdl) : kAnswerStart);
    };
}

// A TLS server whose certificate (for 127.0.0.1, valid now) is signed by itself, so that no
// authority vouches for it. Records whether a handshake ever succeeded.
class TUntrustedTlsServer {
public:
    TUntrustedTlsServer() : Context_(SSL_CTX_new(TLS_server_method()), SSL_CTX_free) {
        std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
        if (!Context_ || !key || !cert)
            throw std::runtime_error("cannot make a certificate");
        X509_set_version(cert.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
        X509_set_pubkey(cert.get(), key.get());
        X509_NAME* name = X509_get_subject_name(cert.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert.get(), name);
        X509_EXTENSION* san =
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(cert.get(), san, -1);
        X509_EXTENSION_free(san);
        if (X509_sign(cert.get(), key.get(), EVP_sha256()) <= 0 ||
            SSL_CTX_use_certificate(Context_.get(), cert.get()) != 1 ||
            SSL_CTX_use_PrivateKey(Context_.get(), key.get()) != 1)
            throw std::runtime_error("cannot make a certificate");
        Server_.emplace([this](int fd, const TRawServer& server) {
            std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(Context_.get()), SSL_free);
            SSL_set_fd(ssl.get(), fd);
            if (SSL_accept(ssl.get()) != 1)
                return;
            // The client went on with a certificate it cannot trust: give it what it asks for.
            Handshakes_++;
            char buffer[4096];
            SSL_read(ssl.get(), buffer, sizeof buffer);
            std::string answer = Response(Wsdl(server.Url(kEndpointPath, "https")));
            SSL_write(ssl.get(), answer.data(), static_cast<int>(answer.size()));
            SSL_shutdown(ssl.get());
        });
    }

    std::string Url(std::string_view path) const { return Server_->Url(path, "https"); }
    int Handshakes() const { return Handshakes_; }

private:
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> Context_;
    std::atomic<int> Handshakes_{0};
    std::optional<TRawServer> Server_;
};

class NetworkLimitTest : public testing::Test {
protected:
    test::TUiRecorder Ui;
    TCompanyData Data{"old name", "old street", "0000", "old town"};

    // The lookup fails with one message, an empty result and the cursor back to normal.
    std::string FailedLookup(const TViesOptions& options) {
        EXPECT_FALSE(FetchCompanyData("BE0123456749", Data, Ui, options));
        EXPECT_EQ(Data, TCompanyData());
        EXPECT_EQ(Ui.WaitCursorDepth, 0);
        EXPECT_EQ(Ui.Messages.size(), 1u);
        std::string message = Ui.Messages.empty() ? "" : Ui.Messages.back();
        Ui.Messages.clear();
        return message;
    }
    static TViesOptions Options(const TRawServer& server,
                                std::chrono::milliseconds exchange = 30s) {
        TViesOptions options;
        options.WsdlLocation = server.Url(kWsdlPath);
        options.Endpoint = server.Url(kEndpointPath);
        options.Limits.Exchange = exchange;
        return options;
    }
};

TEST_F(NetworkLimitTest, EndlessAnswerIsCutAtTheSizeLimit) {
    // The limits the lookup uses unless told otherwise.
    const std::size_t limit = TViesOptions().Limits.MaxAnswerBytes;
    EXPECT_LE(limit, std::size_t{16} << 20);
    for (bool onWsdl : {true, false}) {
        TRawServer server(FaultyVies(TFault::Endless, onWsdl));
        TViesOptions options = Options(server);
        options.Limits.MaxAnswerBytes = limit;
        std::string url = server.Url(onWsdl ? kWsdlPath : kEndpointPath);
        EXPECT_EQ(FailedLookup(options), "Het antwoord van \"" + url + "\" is groter dan " +
                                             std::to_string(limit) + " bytes.")
            << (onWsdl ? "WSDL" : "answer");
    }
}

TEST_F(NetworkLimitTest, AnswerCutInTheMiddleIsAnError) {
    for (bool onWsdl : {true, false}) {
        TRawServer server(FaultyVies(TFault::Cut, onWsdl));
        EXPECT_THAT(FailedLookup(Options(server)), HasSubstr("transfer closed"))
            << (onWsdl ? "WSDL" : "answer");
    }
}

TEST_F(NetworkLimitTest, ServerThatNeverAnswersIsLeftAtTheTimeLimit) {
    for (TFault fault : {TFault::Silent, TFault::Trickle})
        for (bool onWsdl : {true, false}) {
            TRawServer server(FaultyVies(fault, onWsdl));
            EXPECT_THAT(FailedLookup(Options(server, 1500ms)), HasSubstr("timed out"))
                << (fault == TFault::Silent ? "silent " : "trickling ")
                << (onWsdl ? "WSDL" : "answer");
        }
}

TEST_F(NetworkLimitTest, RefusedConnectionIsAnError) {
    std::string url;
    {
        TRawServer gone([](int, const TRawServer&) {}); // its port is closed again at once
        url = gone.Url(kWsdlPath);
    }
    TViesOptions options;
    options.WsdlLocation = url;
    EXPECT_THAT(FailedLookup(options), HasSubstr("127.0.0.1"));
}

TEST_F(NetworkLimitTest, UntrustedCertificateIsRefused) {
    TUntrustedTlsServer server;
    TViesOptions options;
    options.WsdlLocation = server.Url(kWsdlPath);
    options.Limits.Exchange = 10s;
    EXPECT_THAT(FailedLookup(options), HasSubstr("certificate"));
    EXPECT_EQ(server.Handshakes(), 0);
}

} // namespace
} // namespace lisvert

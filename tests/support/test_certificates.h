#pragma once

// Certificates for the https tests, made at test time with the openssl
// command: a certificate authority that the test makes this process trust,
// a server certificate for 127.0.0.1 signed by it, and a self-signed one
// for 127.0.0.1 that nothing trusts.

#include "http_test_server.h"

#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class TestCertificates {
public:
    TestCertificates()
    {
        const QString ext = dir_.filePath(QStringLiteral("server.ext"));
        QFile extFile(ext);
        if (extFile.open(QIODevice::WriteOnly))
            extFile.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
        extFile.close();
        ok_ = openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=Quintmoor Test CA",
                       "-keyout", path("ca.key"), "-out", path("ca.pem")})
              && openssl({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                          path("server.key"), "-out", path("server.csr")})
              && openssl({"x509", "-req", "-in", path("server.csr"), "-CA", path("ca.pem"), "-CAkey", path("ca.key"),
                          "-CAcreateserial", "-days", "2", "-extfile", ext, "-out", path("server.pem")})
              && openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                          "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", path("untrusted.key"), "-out",
                          path("untrusted.pem")});
    }

    bool made() const { return ok_; }

    // Signed by the authority that trustAuthority() adds.
    TlsIdentity trusted() const { return identity("server"); }
    TlsIdentity untrusted() const { return identity("untrusted"); }

    // Adds the test authority to the certificates every TLS connection of
    // this process trusts.
    void trustAuthority() const
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(QSslCertificate::fromPath(path("ca.pem")));
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

private:
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    TlsIdentity identity(const char* name) const
    {
        const QString base = QLatin1String(name);
        QFile key(dir_.filePath(base + QStringLiteral(".key")));
        key.open(QIODevice::ReadOnly);
        return {QSslCertificate::fromPath(dir_.filePath(base + QStringLiteral(".pem"))).value(0),
                QSslKey(&key, QSsl::Rsa)};
    }

    static bool openssl(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral("openssl"), arguments);
        return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }

    QTemporaryDir dir_;
    bool ok_ = false;
};

} // namespace testsupport

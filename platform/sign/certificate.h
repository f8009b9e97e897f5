#pragma once

// A signing certificate with its private key, unlocked from a PKCS#12 file
// with its password. The password is used once and not kept.

#include <QByteArray>
#include <QString>

#include <memory>
#include <stdexcept>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

namespace davevo::sign {

class SignError : public std::runtime_error {
public:
    explicit SignError(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

class SigningCertificate {
public:
    // Throws SignError: the file cannot be read, is not PKCS#12, the password
    // is wrong, or it holds no certificate with its key.
    static SigningCertificate fromPkcs12(const QString& path, const QString& password);

    SigningCertificate(SigningCertificate&&) noexcept;
    SigningCertificate& operator=(SigningCertificate&&) noexcept;
    ~SigningCertificate();

    // Serial number in upper-case hexadecimal, and in decimal.
    QString serialHex() const;
    QString serialDecimal() const;
    // Names in the RFC 2253 form ("CN=Jan Kowalski,O=...").
    QString subject() const;
    QString issuer() const;
    // The choice text of the signing library: "serial#subject#issuer".
    QString choiceText() const;
    // The certificate in DER.
    QByteArray der() const;
    bool isEcKey() const;

    EVP_PKEY* key() const { return key_; }
    X509* certificate() const { return cert_; }

private:
    SigningCertificate(EVP_PKEY* key, X509* cert) : key_(key), cert_(cert) {}
    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
};

} // namespace davevo::sign

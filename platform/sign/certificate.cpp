/*
 * Unlocks a PKCS#12 file into an owning pair of OpenSSL key and certificate handles, and renders
 * the certificate's fields as text. fromPkcs12 is the only way to build one. Moves transfer the
 * handles, and the destructor frees whatever the object still holds, so callers of key or
 * certificate must not free those pointers.
 */
#include "platform/sign/certificate.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>

#include <mutex>

namespace davevo::sign {

namespace {

QString nameText(const X509_NAME* name)
{
    BIO* bio = BIO_new(BIO_s_mem());
    // RFC 2253 form without escaping bytes above 127, so UTF-8 names stay raw and fromUtf8 decodes
    // them instead of showing backslash escapes.
    X509_NAME_print_ex(bio, name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char* data = nullptr;
    // The memory buffer is not zero-terminated, so the returned length is passed to fromUtf8.
    const long size = BIO_get_mem_data(bio, &data);
    const QString text = QString::fromUtf8(data, size);
    BIO_free(bio);
    return text;
}

QString serialText(const X509* cert, bool hex)
{
    BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert), nullptr);
    char* s = hex ? BN_bn2hex(bn) : BN_bn2dec(bn);
    const QString text = QString::fromLatin1(s);
    OPENSSL_free(s);
    BN_free(bn);
    return text;
}

} // namespace

SignError::SignError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

SigningCertificate SigningCertificate::fromPkcs12(const QString& path, const QString& password)
{
    // Older certificate files are protected with algorithms OpenSSL keeps in
    // its legacy provider.
    static std::once_flag legacy;
    // Runs at most once per process, before the first file is decoded; whether loading succeeded
    // is not checked here.
    std::call_once(legacy, [] {
        OSSL_PROVIDER_try_load(nullptr, "legacy", 1);
    });
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SignError(QStringLiteral("Nie można odczytać pliku certyfikatu %1.").arg(path));
    // At most 1 MiB is read; a longer file is decoded from its start only.
    const QByteArray bytes = file.read(1024 * 1024);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    PKCS12* p12 = d2i_PKCS12(nullptr, &p, bytes.size());
    if (p12 == nullptr) {
        ERR_clear_error();
        throw SignError(QStringLiteral("Plik %1 nie jest plikiem certyfikatu PKCS#12.").arg(path));
    }
    QByteArray secret = password.toUtf8();
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    // The MAC is checked first so a wrong password is reported apart from a file without a key.
    // Parsing runs only when the MAC matches.
    const bool macOk = PKCS12_verify_mac(p12, secret.constData(), int(secret.size())) == 1;
    const bool parsed = macOk && PKCS12_parse(p12, secret.constData(), &key, &cert, nullptr) == 1;
    // The UTF-8 copy of the password is overwritten once both calls are done. The error queue is
    // emptied on every path so stale errors do not reach later OpenSSL calls.
    secret.fill('\0');
    PKCS12_free(p12);
    ERR_clear_error();
    if (!macOk)
        throw SignError(QStringLiteral("Nieprawidłowe hasło do certyfikatu."));
    if (!parsed || key == nullptr || cert == nullptr) {
        // One handle may have been set while the other is missing; both free calls accept null.
        EVP_PKEY_free(key);
        X509_free(cert);
        throw SignError(QStringLiteral("Plik %1 nie zawiera certyfikatu z kluczem prywatnym.").arg(path));
    }
    return SigningCertificate(key, cert);
}

SigningCertificate::SigningCertificate(SigningCertificate&& other) noexcept
    : key_(std::exchange(other.key_, nullptr)), cert_(std::exchange(other.cert_, nullptr))
{
}

SigningCertificate& SigningCertificate::operator=(SigningCertificate&& other) noexcept
{
    // Swapping hands this object's old handles to other, whose destructor then frees them.
    std::swap(key_, other.key_);
    std::swap(cert_, other.cert_);
    return *this;
}

SigningCertificate::~SigningCertificate()
{
    EVP_PKEY_free(key_);
    X509_free(cert_);
}

QString SigningCertificate::serialHex() const { return serialText(cert_, true); }
QString SigningCertificate::serialDecimal() const { return serialText(cert_, false); }
QString SigningCertificate::subject() const { return nameText(X509_get_subject_name(cert_)); }
QString SigningCertificate::issuer() const { return nameText(X509_get_issuer_name(cert_)); }

QString SigningCertificate::choiceText() const
{
    return serialHex() + QLatin1Char('#') + subject() + QLatin1Char('#') + issuer();
}

QByteArray SigningCertificate::der() const
{
    unsigned char* out = nullptr;
    const int size = i2d_X509(cert_, &out);
    // i2d_X509 allocates the buffer because out starts as null. A negative size means failure and
    // gives an empty array.
    QByteArray bytes(reinterpret_cast<const char*>(out), size > 0 ? size : 0);
    OPENSSL_free(out);
    return bytes;
}

bool SigningCertificate::isEcKey() const { return EVP_PKEY_base_id(key_) == EVP_PKEY_EC; }

} // namespace davevo::sign

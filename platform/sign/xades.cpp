/*
 * Builds an XAdES-BES enveloped signature with xmlsec over OpenSSL and splices it into the input's
 * own bytes. signEnveloped parses the document, flattening it to one line when its root spans
 * several, and appends a copy of a signature template built from the certificate and signing time.
 * It then registers the SignedProperties Id as an ID, hands the certificate's key to a fresh
 * signing context and lets xmlsec fill the digest and signature values. The result joins the
 * prolog, the root's bytes, the serialised signature and the closing tag. Library setup runs once
 * per process and its outcome is cached.
 */
#include "platform/sign/xades.h"

#include "platform/xml/document.h"

#include <QCryptographicHash>

#include <libxml/tree.h>
#include <libxml/valid.h>
#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/errors.h>
#include <xmlsec/keyinfo.h>
#include <xmlsec/keys.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/openssl/evp.h>

#include <openssl/evp.h>

#include <mutex>

namespace davevo::sign {

namespace {

const QString Ds = QString::fromLatin1(DsNamespace);
const QString Xades = QString::fromLatin1(XadesNamespace);
const QString C14n = QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");
const QString Sha256 = QStringLiteral("http://www.w3.org/2001/04/xmlenc#sha256");
// These two ids tie the parts together: the second Reference points at "#SignedProperties-1" and
// the QualifyingProperties Target at "#Signature-1".
const QString SignatureId = QStringLiteral("Signature-1");
const QString PropertiesId = QStringLiteral("SignedProperties-1");

// Setup runs once per process; a failed setup is remembered, and every later call reports false
// without trying again.
bool xmlsecReady()
{
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        xml::Document warmUp; // libxml2 set up the system's safe way first
        // Library error output is switched off; failures surface only through return codes and
        // SignError.
        xmlSecErrorsDefaultCallbackEnableOutput(0);
        ready = xmlSecInit() >= 0 && xmlSecCheckVersion() == 1 && xmlSecCryptoAppInit(nullptr) >= 0
                && xmlSecCryptoInit() >= 0;
        // Base64 values on one line.
        xmlSecBase64SetDefaultLineSize(0);
    });
    return ready;
}

void ensureXmlsec()
{
    if (!xmlsecReady())
        throw SignError(QStringLiteral("Nie udało się przygotować biblioteki podpisu XML."));
}

bool hasLineBreak(const QByteArray& bytes) { return bytes.contains('\n') || bytes.contains('\r'); }

// The parts of the input: the prolog (declaration) on one line, the root's
// bytes up to its closing tag, and the closing tag.
struct Parts {
    QByteArray prolog;
    QByteArray body;
    QByteArray closing;
};

// Finds the first "<root" and the last "</root". The prolog is everything before the root with CR
// and LF removed, the body runs up to the closing tag, and the closing part is trimmed. For "<?xml
// version="1.0"?>\n<R a="1"><x/></R>\n" with root R this gives the prolog "<?xml version="1.0"?>",
// the body "<R a="1"><x/>" and the closing "</R>".
Parts split(const QByteArray& text, const QString& rootName)
{
    const int start = text.indexOf("<" + rootName.toUtf8());
    const QByteArray closing = "</" + rootName.toUtf8();
    const int end = text.lastIndexOf(closing);
    if (start < 0 || end < start)
        throw SignError(QStringLiteral("Dokument nie ma elementu głównego, który można podpisać."));
    QByteArray prolog = text.left(start);
    prolog.replace("\r", "").replace("\n", "");
    return {prolog, text.mid(start, end - start), text.mid(end).trimmed()};
}

QByteArray base64(const QByteArray& bytes) { return bytes.toBase64(); }

// The signature element with empty digest and signature values.
xml::Document signatureTemplate(const SigningCertificate& certificate, const QDateTime& signingTime)
{
    xml::Document t(QStringLiteral("ds:Signature"));
    xml::Element sig = t.root();
    sig.setAttribute(QStringLiteral("xmlns:ds"), Ds);
    sig.setAttribute(QStringLiteral("Id"), SignatureId);
    xml::Element info = sig.addChild(QStringLiteral("ds:SignedInfo"));
    info.addChild(QStringLiteral("ds:CanonicalizationMethod")).setAttribute(QStringLiteral("Algorithm"), C14n);
    // ECDSA for an EC key, RSA otherwise, both with SHA-256.
    info.addChild(QStringLiteral("ds:SignatureMethod"))
        .setAttribute(QStringLiteral("Algorithm"), certificate.isEcKey()
                                                       ? QStringLiteral("http://www.w3.org/2001/04/xmldsig-more#ecdsa-sha256")
                                                       : QStringLiteral("http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"));
    auto reference = [&](const QString& uri, const QString& type, const QString& transform) {
        xml::Element r = info.addChild(QStringLiteral("ds:Reference"));
        r.setAttribute(QStringLiteral("URI"), uri);
        if (!type.isEmpty())
            r.setAttribute(QStringLiteral("Type"), type);
        r.addChild(QStringLiteral("ds:Transforms")).addChild(QStringLiteral("ds:Transform"))
            .setAttribute(QStringLiteral("Algorithm"), transform);
        r.addChild(QStringLiteral("ds:DigestMethod")).setAttribute(QStringLiteral("Algorithm"), Sha256);
        r.addChild(QStringLiteral("ds:DigestValue"));
    };
    // The first Reference covers the whole document through the enveloped-signature transform, and
    // the second covers the SignedProperties through C14N.
    reference(QString(), QString(), QStringLiteral("http://www.w3.org/2000/09/xmldsig#enveloped-signature"));
    reference(QLatin1Char('#') + PropertiesId, QStringLiteral("http://uri.etsi.org/01903#SignedProperties"), C14n);
    sig.addChild(QStringLiteral("ds:SignatureValue"));
    sig.addChild(QStringLiteral("ds:KeyInfo")).addChild(QStringLiteral("ds:X509Data"))
        .addChild(QStringLiteral("ds:X509Certificate")).setText(QString::fromLatin1(base64(certificate.der())));

    xml::Element qp = sig.addChild(QStringLiteral("ds:Object")).addChild(QStringLiteral("xades:QualifyingProperties"));
    qp.setAttribute(QStringLiteral("xmlns:xades"), Xades);
    qp.setAttribute(QStringLiteral("Target"), QLatin1Char('#') + SignatureId);
    xml::Element sp = qp.addChild(QStringLiteral("xades:SignedProperties"));
    sp.setAttribute(QStringLiteral("Id"), PropertiesId);
    xml::Element ssp = sp.addChild(QStringLiteral("xades:SignedSignatureProperties"));
    ssp.addChild(QStringLiteral("xades:SigningTime"))
        .setText(signingTime.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")));
    xml::Element cert = ssp.addChild(QStringLiteral("xades:SigningCertificate")).addChild(QStringLiteral("xades:Cert"));
    xml::Element digest = cert.addChild(QStringLiteral("xades:CertDigest"));
    digest.addChild(QStringLiteral("ds:DigestMethod")).setAttribute(QStringLiteral("Algorithm"), Sha256);
    // CertDigest is the SHA-256 of the certificate's DER bytes in Base64; the same DER bytes go
    // into X509Certificate above.
    digest.addChild(QStringLiteral("ds:DigestValue"))
        .setText(QString::fromLatin1(base64(QCryptographicHash::hash(certificate.der(), QCryptographicHash::Sha256))));
    xml::Element issuerSerial = cert.addChild(QStringLiteral("xades:IssuerSerial"));
    issuerSerial.addChild(QStringLiteral("ds:X509IssuerName")).setText(certificate.issuer());
    issuerSerial.addChild(QStringLiteral("ds:X509SerialNumber")).setText(certificate.serialDecimal());
    // Read back so the prefixes are real namespace bindings.
    xml::SaveOptions options;
    options.declaration.clear();
    return xml::Document::parse(t.serialise(options));
}

// Searches node, its following siblings and their descendants depth first for the first element
// whose name equals localName; because the template is read back with real namespace bindings,
// that name is the local part without the prefix.
xmlNodePtr findById(xmlNodePtr node, const char* localName)
{
    for (xmlNodePtr n = node; n != nullptr; n = n->next) {
        if (n->type == XML_ELEMENT_NODE) {
            if (xmlStrEqual(n->name, BAD_CAST localName))
                return n;
            if (xmlNodePtr found = findById(n->children, localName))
                return found;
        }
    }
    return nullptr;
}

struct KeyDeleter {
    void operator()(xmlSecKeyPtr key) const { xmlSecKeyDestroy(key); }
};
struct ContextDeleter {
    void operator()(xmlSecDSigCtxPtr ctx) const { xmlSecDSigCtxDestroy(ctx); }
};

} // namespace

bool signingAvailable() { return xmlsecReady(); }

QByteArray signEnveloped(const QByteArray& document, const SigningCertificate& certificate, const QDateTime& signingTime)
{
    ensureXmlsec();
    // A UTF-8 byte order mark is dropped so that it ends up neither in the prolog nor in the
    // output.
    QByteArray text = document.startsWith("\xEF\xBB\xBF") ? document.mid(3) : document;
    xml::Document doc;
    try {
        doc = xml::Document::parse(text);
        // This first split only checks the body for line breaks; a root already on one line keeps
        // its bytes as they came.
        Parts parts = split(text, doc.root().name());
        if (hasLineBreak(parts.body)) {
            // One line first: the caller sends the first line of the result.
            xml::Document flat = xml::Document::parse(text, xml::ParseOptions{32 * 1024 * 1024, true});
            xml::SaveOptions options;
            options.declaration = parts.prolog.trimmed();
            options.lineBreak.clear();
            text = flat.serialise(options);
            // The one-line text is parsed again so that the tree signed below matches the bytes
            // the output is built from.
            doc = xml::Document::parse(text);
        }
    } catch (const xml::Error& e) {
        throw SignError(QStringLiteral("Nie można odczytać dokumentu do podpisu: %1").arg(e.message()));
    }
    // Split again because text may have been rewritten; parts.body is the byte source of the
    // output, while doc only supplies the digests.
    const Parts parts = split(text, doc.root().name());

    const xml::Document tmpl = signatureTemplate(certificate, signingTime);
    // The copy becomes the root's last child, and the enveloped-signature transform leaves it out
    // when the document is digested.
    xml::Element signature = doc.root().appendCopy(tmpl.root());
    xmlNodePtr properties = findById(signature.raw(), "SignedProperties");
    xmlAttrPtr id = properties ? xmlHasProp(properties, BAD_CAST "Id") : nullptr;
    // Unless Id is registered as an ID attribute, the same-document reference
    // "#SignedProperties-1" does not resolve and signing fails; a null from xmlAddID is treated
    // the same as a missing attribute.
    if (id == nullptr || xmlAddID(nullptr, doc.raw(), BAD_CAST PropertiesId.toUtf8().constData(), id) == nullptr)
        throw SignError(QStringLiteral("Nie udało się przygotować podpisu XAdES."));

    std::unique_ptr<xmlSecKey, KeyDeleter> key(xmlSecKeyCreate());
    // xmlSecOpenSSLEvpKeyAdopt takes over one reference to the key, so one is added first and the
    // certificate keeps its own. On failure that extra reference is released either with the key
    // data or directly.
    EVP_PKEY_up_ref(certificate.key());
    xmlSecKeyDataPtr value = xmlSecOpenSSLEvpKeyAdopt(certificate.key());
    if (!key || value == nullptr || xmlSecKeySetValue(key.get(), value) < 0) {
        if (value != nullptr)
            xmlSecKeyDataDestroy(value);
        else
            EVP_PKEY_free(certificate.key());
        throw SignError(QStringLiteral("Klucz certyfikatu nie nadaje się do podpisu."));
    }
    std::unique_ptr<xmlSecDSigCtx, ContextDeleter> ctx(xmlSecDSigCtxCreate(nullptr));
    if (!ctx)
        throw SignError(QStringLiteral("Nie udało się przygotować podpisu XAdES."));
    // From here the context owns the key, and xmlSecDSigCtxDestroy frees it.
    ctx->signKey = key.release();
    // Only this document is referenced; nothing outside it is ever read.
    ctx->enabledReferenceUris = xmlSecTransformUriType(xmlSecTransformUriTypeEmpty | xmlSecTransformUriTypeSameDocument);
    // KeyInfo is written here, not by the library.
    xmlSecPtrListAdd(&ctx->keyInfoWriteCtx.enabledKeyData, const_cast<void*>(static_cast<const void*>(xmlSecKeyDataNameId)));
    // Both the return code and the context status must report success.
    if (xmlSecDSigCtxSign(ctx.get(), signature.raw()) < 0 || ctx->status != xmlSecDSigStatusSucceeded)
        throw SignError(QStringLiteral("Nie udało się podpisać dokumentu."));

    // Only the signature element is serialised from the tree; the rest of the output is the
    // input's bytes.
    QByteArray signatureXml = signature.toXml();
    // With the parts traced at split, the result is "<?xml version="1.0"?><R
    // a="1"><x/><ds:Signature ...>...</ds:Signature></R>".
    return parts.prolog.trimmed() + parts.body + signatureXml + parts.closing;
}

} // namespace davevo::sign

#pragma once

// XAdES-BES enveloped signature of a whole XML document: the signature is
// the last child of the root and signs the document (enveloped-signature
// transform, SHA-256) and its signed properties (signing time and the
// signing certificate's SHA-256 digest, issuer and serial number); the
// certificate travels in KeyInfo.
//
// The result is one line: the input's XML declaration directly followed by
// its root, whose bytes are kept as they came, with the signature inserted
// before the closing tag (no whitespace in it, Base64 without line breaks).
// An input whose root spans several lines is first written on one line
// (line breaks in texts as character references, none between elements).

#include "platform/sign/certificate.h"

#include <QByteArray>
#include <QDateTime>

namespace davevo::sign {

// Throws SignError when the document cannot be read as XML or signing fails.
QByteArray signEnveloped(const QByteArray& document, const SigningCertificate& certificate,
                         const QDateTime& signingTime);

// True when the XML signature library is ready to sign.
bool signingAvailable();

// Namespaces and ids the signature uses (verifiers register "Id" of
// xades:SignedProperties as an ID attribute).
inline constexpr char DsNamespace[] = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr char XadesNamespace[] = "http://uri.etsi.org/01903/v1.3.2#";

} // namespace davevo::sign

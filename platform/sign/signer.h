#pragma once

// The signing library the e-filing windows call: four operations with the
// results the windows rely on. The program-wide signer signs with
// certificates from PKCS#12 files (XAdES-BES, see xades.h); tests install a
// FakeSigner. Mobile signing is not available: the flag is accepted and
// changes nothing.

#include <QString>

#include <memory>
#include <optional>

namespace davevo::sign {

// Results of the signing operations.
enum SignResult : int {
    Signed = 0,
    NoCertificateChosen = 1,
    RuntimeMissing = -1,
    Failed = 2,
};

class Signer {
public:
    virtual ~Signer() = default;

    // 0 when signing is possible, -1 when what it needs is missing.
    virtual int CheckMinFrameworkInstalled() = 0;
    // Lets the user choose a certificate: "serial#subject#issuer", or empty
    // when none was chosen.
    virtual QString SelectX509Certificate() = 0;
    // Signs the file at inputPath into outputPath (one line) with a
    // certificate the user chooses.
    virtual int DoSignXMLFile(const QString& inputPath, const QString& outputPath, bool mobile) = 0;
    // The same with the certificate of that serial (as SelectX509Certificate
    // gave it); without a serial the user chooses.
    virtual int DoSignXMLFile_WithSerial(const QString& inputPath, const QString& outputPath,
                                         const std::optional<QString>& serial, bool mobile) = 0;
};

Signer& signer();
std::unique_ptr<Signer> setSigner(std::unique_ptr<Signer> signer);

} // namespace davevo::sign

#pragma once

// The program's signer over PKCS#12 certificate files. Choosing a
// certificate asks for the file and its password through the modal seam
// (window "OknoWyboruCertyfikatu"); the files chosen are remembered by serial
// in "podpis.ini" in the program folder (paths only). Signing by serial asks
// only for the password ("OknoHaslaCertyfikatu"), once per certificate while
// the signer lives: the unlocked key stays in memory, the password nowhere.
// Errors are shown through the message seam.

#include "platform/sign/certificate.h"
#include "platform/sign/signer.h"

#include <QMap>

#include <functional>

namespace davevo::sign {

class Pkcs12Signer final : public Signer {
public:
    Pkcs12Signer();

    int CheckMinFrameworkInstalled() override;
    QString SelectX509Certificate() override;
    int DoSignXMLFile(const QString& inputPath, const QString& outputPath, bool mobile) override;
    int DoSignXMLFile_WithSerial(const QString& inputPath, const QString& outputPath,
                                 const std::optional<QString>& serial, bool mobile) override;

    // Signs a file with a given certificate (no dialogs); throws SignError.
    static void signFile(const QString& inputPath, const QString& outputPath, const SigningCertificate& certificate);

private:
    // The chosen certificate, unlocked; null when the user cancelled.
    const SigningCertificate* choose();
    const SigningCertificate* unlock(const QString& serial);
    int sign(const QString& inputPath, const QString& outputPath, const SigningCertificate* certificate);
    QString rememberedFile(const QString& serial) const;
    void remember(const QString& serial, const QString& path);

    std::map<QString, SigningCertificate> unlocked_;
};

} // namespace davevo::sign

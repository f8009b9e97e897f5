/*
 * Records each signing call, then takes the next scripted result, or Signed when the queue is
 * empty. Only a Signed result with writeOutput set touches files. The input's line breaks are
 * removed and "<Podpis/>" is inserted before its last "</".
 */
#include "platform/sign/fake_signer.h"

#include <QFile>

namespace davevo::sign {

QString FakeSigner::SelectX509Certificate() { return choice; }

int FakeSigner::DoSignXMLFile(const QString& inputPath, const QString& outputPath, bool mobile)
{
    return DoSignXMLFile_WithSerial(inputPath, outputPath, std::nullopt, mobile);
}

int FakeSigner::DoSignXMLFile_WithSerial(const QString& inputPath, const QString& outputPath,
                                         const std::optional<QString>& serial, bool mobile)
{
    calls.push_back({inputPath, outputPath, serial, mobile});
    int result = Signed;
    if (!results.empty()) {
        result = results.front();
        results.pop_front();
    }
    if (result != Signed || !writeOutput)
        return result;
    QFile in(inputPath);
    // A failed read or write turns the scripted success into Failed.
    if (!in.open(QIODevice::ReadOnly))
        return Failed;
    QByteArray text = in.readAll();
    text.replace("\r", "").replace("\n", "");
    const int end = text.lastIndexOf("</");
    if (end >= 0)
        text.insert(end, "<Podpis/>");
    QFile out(outputPath);
    if (!out.open(QIODevice::WriteOnly))
        return Failed;
    out.write(text);
    return Signed;
}

ScopedFakeSigner::ScopedFakeSigner() : fake(*new FakeSigner)
{
    // fake refers to the object handed to setSigner, and the destructor reinstalls the signer that
    // setSigner returned.
    previous_ = setSigner(std::unique_ptr<Signer>(&fake));
}

ScopedFakeSigner::~ScopedFakeSigner() { setSigner(std::move(previous_)); }

} // namespace davevo::sign

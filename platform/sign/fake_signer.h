#pragma once

// A stand-in for the signer in tests: answers from scripted results and
// records every call. A signing that succeeds writes the input's first line
// with a "<Podpis/>" element before its last closing tag, on one line.

#include "platform/sign/signer.h"

#include <QStringList>

#include <deque>
#include <vector>

namespace davevo::sign {

class FakeSigner final : public Signer {
public:
    int CheckMinFrameworkInstalled() override { return framework; }
    QString SelectX509Certificate() override;
    int DoSignXMLFile(const QString& inputPath, const QString& outputPath, bool mobile) override;
    int DoSignXMLFile_WithSerial(const QString& inputPath, const QString& outputPath,
                                 const std::optional<QString>& serial, bool mobile) override;

    int framework = Signed;
    QString choice = QStringLiteral("0A1B#CN=Jan Kowalski#CN=Test CA");
    std::deque<int> results;     // empty: every signing succeeds
    bool writeOutput = true;     // false: success without the output file

    struct Call {
        QString input;
        QString output;
        std::optional<QString> serial;
        bool mobile = false;
    };
    std::vector<Call> calls;
};

// Installs a FakeSigner as the program-wide signer for its lifetime.
class ScopedFakeSigner {
public:
    ScopedFakeSigner();
    ~ScopedFakeSigner();
    FakeSigner& fake;

private:
    std::unique_ptr<Signer> previous_;
};

} // namespace davevo::sign

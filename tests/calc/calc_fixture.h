#pragma once

// Small helpers of the calculation tests: a report straight from a built-in
// layout (no class bound), options reset per test, readable cell texts.

#include "calc/opcje_obliczen.h"
#include "calc/zestaw_obliczeniowy.h"
#include "forms/vxt_report.h"
#include "resources/layout_resources.h"

#include <gtest/gtest.h>

#include <memory>

namespace davevo::test {

inline std::unique_ptr<TVXTReport> bareReport(TDeklaracja kind)
{
    auto r = std::make_unique<TVXTReport>();
    r->Tag = kind;
    r->ReportName = NazwaDeklaracji(kind);
    r->ScriptFile = SkryptDeklaracji(kind);
    r->SetScript(QString::fromUtf8(resources::layoutResource(QStringLiteral("VXT_") + SkryptDeklaracji(kind))));
    return r;
}

// Grouping in amounts is a no-break space; tests write a plain one.
inline QString plain(QString text)
{
    return text.replace(QChar(0x00A0), QLatin1Char(' '));
}

inline QString shown(const TVXTReport* r, const QString& cell)
{
    return plain(ZestawObliczeniowy::TekstKomorki(r->GetCell(cell)));
}

// Every test starts from the options' defaults and an empty first-time list.
class CalcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OpcjeDomyslne().wartosci = OpcjeOPP{};
        OpcjeDomyslne().zainicjowane.clear();
        InstalujOpcje(nullptr);
    }
};

// Whole sets without windows: the organisation's KRS number is typed like
// any entry.
class WholeSetTest : public CalcTest {
protected:
    void SetUp() override
    {
        CalcTest::SetUp();
        OpcjeDomyslne().wartosci = OpcjeBezOkien();
    }
};

} // namespace davevo::test

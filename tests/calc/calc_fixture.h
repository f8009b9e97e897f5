#pragma once

// Small helpers of the calculation tests: a report straight from a built-in
// layout (no class bound), options reset per test, readable cell texts.

#include "calc/opcje_obliczen.h"
#include "calc/zestaw_obliczeniowy.h"
#include "forms/vxt_report.h"
#include "resources/layout_resources.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cstddef>
#include <initializer_list>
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

// A return with its attachments built from a `calc` command line, the values
// typed and the set calculated, and the table of examples the returns'
// tests check: each case the set, the values typed (REPORT<TAB>CELL<TAB>VALUE
// lines) and the cells expected as the form shows them.
struct CellExample {
    const char* what;
    const char* command;
    const char* values;
    const char* expected;
};

class ReturnTest : public WholeSetTest {
protected:
    std::unique_ptr<ZestawObliczeniowy> build(const QString& command, const QString& values = QString())
    {
        auto zestaw = std::make_unique<ZestawObliczeniowy>();
        zestaw->Zbuduj(ParsujOpisZestawu(command.split(QLatin1Char(' '))));
        if (!values.isEmpty())
            zestaw->UstawZTekstu(values, QStringLiteral("test"));
        zestaw->PrzeliczListe();
        return zestaw;
    }
    static QString cells(std::initializer_list<const char*> lines)
    {
        QStringList out;
        for (const char* l : lines)
            out << QString::fromUtf8(l);
        return out.join(QLatin1Char('\n'));
    }
    static double value(const TVXTReport* r, const char* cell) { return r->GetCell(QLatin1String(cell))->AsFloat(); }

    template <std::size_t N>
    void checkExamples(const CellExample (&examples)[N])
    {
        for (const CellExample& e : examples) {
            SCOPED_TRACE(e.what);
            SetUp();
            auto zestaw = build(QString::fromLatin1(e.command), QString::fromUtf8(e.values));
            for (const QString& line : QString::fromUtf8(e.expected).split(QLatin1Char('\n'))) {
                const QStringList f = line.split(QLatin1Char('\t'));
                ASSERT_EQ(f.size(), 3) << line.toStdString();
                EXPECT_EQ(shown(zestaw->Raport(f[0]), f[1]), f[2]) << f[1].toStdString();
            }
        }
    }

    // The guided method's bad debts of a return with PIT/B, under the guided
    // and the active method: `values` type a business loss of 5000, an income
    // of 50000 and the changes, typed and prepared by the wizard; `prefix`
    // starts the return's bad-debt cells and `taxBase` is the base the
    // changes end in.
    struct GuidedBadDebts {
        TKreatorMetoda metoda;
        double increase, lossAfter, agriIncrease, baseUp, baseDown;
    };
    void checkGuidedBadDebts(const char* form, const char* prefix, const char* taxBase, const QString& values,
                             std::initializer_list<GuidedBadDebts> cases)
    {
        auto cell = [&](const char* name) { return QLatin1String(prefix) + QLatin1String(name); };
        auto at = [](const TVXTReport* r, const QString& name) { return r->GetCell(name)->AsFloat(); };
        for (const GuidedBadDebts& c : cases) {
            SCOPED_TRACE(c.metoda);
            SetUp();
            ZestawObliczeniowy zestaw;
            zestaw.Zbuduj(ParsujOpisZestawu(
                {QStringLiteral("--form"), QLatin1String(form), QStringLiteral("--attach"), QStringLiteral("PIT/B")}));
            zestaw.dane.SetMetoda(c.metoda);
            zestaw.UstawZTekstu(values, QStringLiteral("test"));
            zestaw.PrzeliczListe();
            const TVXTReport* r = zestaw.Raport(QLatin1String(form));
            EXPECT_EQ(at(r, cell("wierzytelnosci_art26i_ust2_pkt1_oraz_ust8")), c.increase);
            EXPECT_EQ(at(r, cell("wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_strata")), 5000 + c.increase);
            EXPECT_EQ(at(r, cell("wierzytelnosci_strata_po_zmiejszeniach")), c.lossAfter);
            EXPECT_EQ(at(r, cell("wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_rolnej")), c.agriIncrease);
            EXPECT_EQ(at(r, cell("wierzytelnosci_art26i_ust1_pkt2_oraz_ust7")), c.baseUp);
            EXPECT_EQ(at(r, cell("wierzytelnosci_art26i_ust1_pkt1_oraz_ust8")), c.baseDown);
            EXPECT_EQ(at(r, cell("wierzytelnosci_podstwawa_opod")), 50000 + c.baseUp - c.baseDown);
            EXPECT_EQ(value(r, taxBase), 50000 + c.baseUp - c.baseDown);
        }
    }
};

} // namespace davevo::test

#pragma once

// A real PIT-37 report with a small calculation of its own, a host that
// hands the on-screen form an amount combo and a text edit, and helpers that
// click cells the way a user does.

#include "forms/vevavu_combo.h"
#include "forms/vxt_preview.h"
#include "resources/layout_resources.h"
#include "tests/forms/key_helpers.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace davevo::test {

// PIT-37 with: income from employment (page 2) = revenue - costs; the
// social-insurance deduction (page 4) capped at that income (its restricted
// value); income after deductions (page 4) = income - capped deduction.
struct Pit37Form {
    TVXTReport report;
    QStringList saved; // cells passed to SaveCell
    int calculations = 0;

    explicit Pit37Form(const QString& reportName = QStringLiteral("PIT-37"))
    {
        report.ReportName = reportName;
        report.ScriptFile = QStringLiteral("PIT37");
        report.SetScript(QString::fromUtf8(resources::layoutResource(QStringLiteral("VXT_PIT37"))));
        report.OnCalcData = [this](TVXTReport* r, TVXTCustomCell*) {
            ++calculations;
            const double revenue = r->GetCell(QStringLiteral("kom_pit37_doch_przych_praca"))->AsFloat();
            const double costs = r->GetCell(QStringLiteral("kom_pit37_doch_koszt_praca"))->AsFloat();
            const double income = std::max(0.0, revenue - costs);
            r->GetCell(QStringLiteral("kom_pit37_praca_dochod_podatnik"))->SetAsFloat(income);
            r->GetCell(QStringLiteral("kom_pit37_razem_przy_podatnik"))->SetAsFloat(revenue);
            TVXTCustomCell* insurance = r->GetCell(QStringLiteral("kom_pit37_ub_spol"));
            insurance->SetRestrictedAsFloat(std::min(insurance->RealAsFloat(), income));
            r->GetCell(QStringLiteral("kom_pit37_dochod_po_odliczeniach"))
                ->SetAsFloat(income - insurance->RestrictedAsFloat());
        };
        report.OnSaveCell = [this](TVXTReport*, TVXTCustomCell* cell) { saved << cell->name(); };
    }
    double value(const char* name) { return report.GetCell(QString::fromLatin1(name))->AsFloat(); }
};

// The host's edit controls: an amount combo for amounts, a text edit for
// texts, nothing for boxes.
struct TestHost {
    std::unique_ptr<TVevavuComboFloat> amount = std::make_unique<TVevavuComboFloat>();
    std::unique_ptr<QLineEdit> text = std::make_unique<QLineEdit>();
    TVXTEditControl amountControl{amount.get()};
    TVXTEditControl textControl{text.get()};
    int asked = 0;
    double handedReal = 0; // the values the last amount control was given
    double handedRestricted = 0;

    TestHost() { amount->SetDecimalPlaces(2); }

    void bind(TVXTPreview& preview)
    {
        preview.OnGetEditControl = [this](TVXTCustomCell* cell, TVXTEditControl*& control) {
            ++asked;
            switch (cell->ControlType()) {
            case ctFloat:
            case ctMoney:
                amount->SetValue(cell->RealAsFloat());
                amount->SetRestrictedValue(cell->RestrictedAsFloat());
                handedReal = amount->Value();
                handedRestricted = amount->RestrictedValue();
                control = &amountControl;
                break;
            case ctString:
                text->setText(cell->AsString());
                control = &textControl;
                break;
            default:
                break;
            }
        };
        preview.OnSetCellValue = [this](TVXTCustomCell* cell) {
            switch (cell->ControlType()) {
            case ctFloat:
            case ctMoney:
                cell->SetAsFloat(amount->Value());
                break;
            case ctString:
                cell->SetAsString(text->text().trimmed());
                break;
            default:
                break;
            }
        };
    }
};

// Shows the form offscreen as the active window, so its controls take the focus.
inline void showActive(QWidget& window, QSize size = QSize(1000, 800))
{
    window.resize(size);
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
}

// The cell's centre in the page area's viewport, after bringing its page to the view.
inline QPoint cellPoint(TVXTPreview& preview, TVXTCustomCell* cell)
{
    const int page = preview.PageOfCell(cell);
    if (page + 1 != preview.PageNo())
        preview.SetPageNo(page + 1);
    report::DrawContext context = preview.PageContext(page);
    QPoint centre = cell->bounds(context).rect().center();
    const int height = preview.Workspace()->viewport()->height();
    if (centre.y() < 0 || centre.y() >= height) {
        preview.Workspace()->SetVertPosition(preview.Workspace()->VertPosition() + centre.y() - height / 2);
        context = preview.PageContext(page);
        centre = cell->bounds(context).rect().center();
    }
    return centre;
}

inline void clickCell(TVXTPreview& preview, const QString& name)
{
    TVXTCustomCell* cell = preview.PageCell(name);
    ASSERT_NE(cell, nullptr) << name.toStdString();
    kliknij(preview.Workspace()->viewport(), cellPoint(preview, cell));
}

} // namespace davevo::test

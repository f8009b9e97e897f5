/*
 * Wraps a form-engine TVXTReport as a ReportSource, the interface through which the XML writers
 * read cells, identity, the main form and attachments, and save or restore layouts. It also
 * declares two free entry points that take a TVXTReport directly: one creates an e-declaration and
 * one reloads a report from a stored record.
 */
#pragma once

// The form engine's report as the writers read it, and the entry points that
// take a TVXTReport directly (what the e-filing windows call).

#include "edeclaration/report_source.h"

#include <QStringList>

#include <map>
#include <memory>

namespace davevo {

class TVXTReport;
class TKreatorDane;
namespace db { class Dataset; }

class VxtReportSource final : public ReportSource {
public:
    // With no master given, master_ starts null.
    explicit VxtReportSource(TVXTReport& report, VxtReportSource* master = nullptr);
    ~VxtReportSource() override;

    QString AsString(const QString& cell) const override;
    double AsFloat(const QString& cell) const override;
    bool AsBoolean(const QString& cell) const override;
    int AsInteger(const QString& cell) const override;
    double AsDate(const QString& cell) const override;

    int Tag() const override;
    int TypeTag() const override;
    int ReportNumber() const override;
    QString ReportName() const override;
    ReportSource* MasterReport() const override;
    int AnnexCount() const override;
    ReportSource* Annex(int index) const override;

    QString LayoutText() override;
    void RestoreFromLayout(const QString& text) override;
    void AddAnnexFromLayout(const QString& text) override;

private:
    // The wrapped report, held by reference, so it must outlive this wrapper.
    TVXTReport& report_;
    // Mutable, so const members may set it.
    mutable VxtReportSource* master_;
    // Mutable like master_; a wrapper owned here is destroyed with this object.
    mutable std::unique_ptr<VxtReportSource> ownMaster_;
    // Owned wrappers keyed by the address of the report each one wraps; mutable, so const members
    // may add to it.
    mutable std::map<const TVXTReport*, std::unique_ptr<VxtReportSource>> annexes_;
};

void UtworzEDeklaracje(TVXTReport& raport, TKreatorDane* dane, QStringList* cichaLista = nullptr);
// Takes a TVXTReport; the ReportSource overload of the same name is defined in
// zapis_edeklaracji.cpp.
bool WczytajDeklaracjeZRekordu(TVXTReport& raport, const db::Dataset& tabela);

} // namespace davevo

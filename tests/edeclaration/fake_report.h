#pragma once

// Small in-memory form reports for the writer tests: cells by name (letter
// case ignored), identity, attachments, and a record of every cell read so a
// test can hold the names against the built-in layouts. A cell never set
// reads as empty, 0 or false, as a fresh layout cell does.

#include "data/deklaracja.h"
#include "edeclaration/report_source.h"
#include "platform/text/date_text.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QVariant>

#include <memory>
#include <vector>

namespace davevo::test {

class FakeReport final : public ReportSource {
public:
    FakeReport(TDeklaracja kind, int person = tpPodatnik, int number = 0)
        : kind_(kind), person_(person), number_(number)
    {
    }

    FakeReport& set(const QString& cell, const QVariant& value)
    {
        cells_.insert(cell.toLower(), value);
        return *this;
    }

    FakeReport& annex(TDeklaracja kind, int person = tpPodatnik, int number = 0)
    {
        annexes_.push_back(std::make_unique<FakeReport>(kind, person, number));
        annexes_.back()->master_ = this;
        return *annexes_.back();
    }

    QString AsString(const QString& c) const override { return value(c).toString(); }
    double AsFloat(const QString& c) const override { return value(c, "Float").toDouble(); }
    bool AsBoolean(const QString& c) const override { return value(c, "Boolean").toBool(); }
    int AsInteger(const QString& c) const override
    {
        // A number cell's whole number drops the fraction, as the form's cells do.
        const QVariant v = value(c, "Integer");
        return v.typeId() == QMetaType::Double ? static_cast<int>(v.toDouble()) : v.toInt();
    }
    double AsDate(const QString& c) const override
    {
        const QVariant v = value(c, "Date");
        return v.typeId() == QMetaType::QDate ? dayCountFromDate(v.toDate()) : v.toDouble();
    }

    int Tag() const override { return kind_; }
    int TypeTag() const override { return person_; }
    int ReportNumber() const override { return number_; }
    QString ReportName() const override { return name_.isEmpty() ? QString(NazwyDeklaracji[kind_]) : name_; }
    ReportSource* MasterReport() const override { return master_; }
    int AnnexCount() const override { return int(annexes_.size()); }
    ReportSource* Annex(int i) const override { return annexes_.at(size_t(i)).get(); }

    QString LayoutText() override
    {
        ++printed;
        return layout.isEmpty() ? QStringLiteral("<layout %1 %2/>").arg(ReportName()).arg(number_) : layout;
    }
    void RestoreFromLayout(const QString& text) override
    {
        if (text == QLatin1String("broken"))
            throw std::runtime_error("broken layout");
        layout = text;
    }
    void AddAnnexFromLayout(const QString& text) override
    {
        if (text == QLatin1String("broken"))
            throw std::runtime_error("broken layout");
        annex(dNieznana).layout = text;
    }

    void setName(const QString& name) { name_ = name; }
    const QHash<QString, QVariant>& cells() const { return cells_; }
    const std::vector<std::unique_ptr<FakeReport>>& annexes() const { return annexes_; }

    QString layout;
    int printed = 0;
    mutable QSet<QString> read;              // lower-cased names of the cells read
    mutable QHash<QString, QString> readAs;  // and the types other than text they were read as

private:
    QVariant value(const QString& cell, const char* type = nullptr) const
    {
        const QString key = cell.toLower();
        read.insert(key);
        if (type)
            readAs.insert(key, QLatin1String(type));
        return cells_.value(key);
    }

    TDeklaracja kind_;
    int person_;
    int number_;
    QString name_;
    FakeReport* master_ = nullptr;
    QHash<QString, QVariant> cells_;
    std::vector<std::unique_ptr<FakeReport>> annexes_;
};

} // namespace davevo::test

/*
 * Builds the signer's two password windows from shared pieces: a button box where "Podpisz"
 * accepts and "Anuluj" rejects, and a masked password edit. The constructors only lay out the
 * fields and expose the edits as public members. Running the window and reading and clearing the
 * fields is left to the caller.
 */
#include "platform/sign/certificate_dialogs.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace davevo::sign {

namespace {

QDialogButtonBox* przyciski(QDialog* okno)
{
    auto* box = new QDialogButtonBox(okno);
    box->addButton(QStringLiteral("Podpisz"), QDialogButtonBox::AcceptRole);
    box->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    // Wiring the roles to accept and reject makes the modal run return Accepted only for
    // "Podpisz".
    QObject::connect(box, &QDialogButtonBox::accepted, okno, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, okno, &QDialog::reject);
    return box;
}

// Both windows give their password edit the object name "edHaslo", so it can be found under the
// same name in either.
QLineEdit* poleHasla(QWidget* parent)
{
    auto* ed = new QLineEdit(parent);
    ed->setObjectName(QStringLiteral("edHaslo"));
    ed->setEchoMode(QLineEdit::Password);
    return ed;
}

} // namespace

OknoWyboruCertyfikatu::OknoWyboruCertyfikatu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OknoWyboruCertyfikatu"));
    setWindowTitle(QStringLiteral("Wybór certyfikatu do podpisu"));
    edPlik = new QLineEdit(this);
    edPlik->setObjectName(QStringLiteral("edPlik"));
    auto* wybierz = new QPushButton(QStringLiteral("Wybierz..."), this);
    // The file picker opens at the path already typed. Cancelling returns an empty name, which
    // leaves the field unchanged.
    connect(wybierz, &QPushButton::clicked, this, [this] {
        const QString plik = QFileDialog::getOpenFileName(this, windowTitle(), edPlik->text(),
                                                          QStringLiteral("Certyfikaty (*.p12 *.pfx);;Wszystkie pliki (*)"));
        if (!plik.isEmpty())
            edPlik->setText(plik);
    });
    edHaslo = poleHasla(this);
    auto* wiersz = new QHBoxLayout;
    wiersz->addWidget(edPlik, 1);
    wiersz->addWidget(wybierz);
    auto* formularz = new QFormLayout;
    formularz->addRow(QStringLiteral("Plik certyfikatu (PKCS#12):"), wiersz);
    formularz->addRow(QStringLiteral("Hasło:"), edHaslo);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(formularz);
    uklad->addWidget(przyciski(this));
    // Fixed width, with the height taken from the layout's size hint so the rows are not
    // stretched.
    resize(520, sizeHint().height());
}

OknoHaslaCertyfikatu::OknoHaslaCertyfikatu(const QString& certyfikat, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("OknoHaslaCertyfikatu"));
    setWindowTitle(QStringLiteral("Hasło certyfikatu"));
    lblCertyfikat = new QLabel(certyfikat, this);
    // Wrapped so a long file path shown as the certificate does not widen the window.
    lblCertyfikat->setWordWrap(true);
    edHaslo = poleHasla(this);
    auto* formularz = new QFormLayout;
    formularz->addRow(QStringLiteral("Certyfikat:"), lblCertyfikat);
    formularz->addRow(QStringLiteral("Hasło:"), edHaslo);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(formularz);
    uklad->addWidget(przyciski(this));
    resize(460, sizeHint().height());
}

} // namespace davevo::sign

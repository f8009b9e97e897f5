#pragma once

// The two small windows of the signer: choosing a certificate file with its
// password, and the password of a remembered certificate. Both are run
// through the modal seam; the caller reads the fields and clears them.

#include <QDialog>

class QLineEdit;
class QLabel;

namespace davevo::sign {

class OknoWyboruCertyfikatu : public QDialog {
    Q_OBJECT
public:
    explicit OknoWyboruCertyfikatu(QWidget* parent = nullptr);
    QLineEdit* edPlik;
    QLineEdit* edHaslo;
};

class OknoHaslaCertyfikatu : public QDialog {
    Q_OBJECT
public:
    OknoHaslaCertyfikatu(const QString& certyfikat, QWidget* parent = nullptr);
    QLabel* lblCertyfikat;
    QLineEdit* edHaslo;
};

} // namespace davevo::sign

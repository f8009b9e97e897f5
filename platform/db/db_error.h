#pragma once

#include <QString>

#include <stdexcept>

namespace davevo::db {

// An error of the database engine (or of a statement the dataset layer was
// asked to run). Carries the engine's text so callers can show it as is.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace davevo::db

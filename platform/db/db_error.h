#pragma once

#include <QString>

#include <stdexcept>

namespace davevo::db {

// An error of the database engine (or of a statement the dataset layer was
// asked to run). Carries the engine's text so callers can show it as is.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, int engineCode = 0)
        : std::runtime_error(message.toStdString()), message_(message), engineCode_(engineCode) {}
    const QString& message() const { return message_; }
    // The engine's own result code; 0 for errors that are not the engine's.
    int engineCode() const { return engineCode_; }
    // The file is not a database or its content is damaged (as opposed to,
    // say, a locked file or a folder that cannot be written).
    bool damagedFile() const
    {
        const int primary = engineCode_ & 0xff;
        return primary == 11 /* corrupt */ || primary == 26 /* not a database */;
    }

private:
    QString message_;
    int engineCode_;
};

} // namespace davevo::db

#pragma once

// A database module of the tool's own: the program's dictionaries in a fresh
// "Dane.db" in a temporary folder, made the program's module for as long as
// the object lives. The user's database is never touched, and settings read
// there are a fresh program folder's defaults.

#include <QTemporaryDir>

#include <memory>

namespace davevo {
class TdmBazaDanych;
}

namespace davevo::tool {

class BazaRobocza {
public:
    // ZestawError when the folder cannot be made; db::DbError from the module.
    BazaRobocza();
    ~BazaRobocza();
    BazaRobocza(const BazaRobocza&) = delete;
    BazaRobocza& operator=(const BazaRobocza&) = delete;

private:
    QTemporaryDir folder_;
    std::unique_ptr<TdmBazaDanych> baza_;
    TdmBazaDanych* poprzedni_ = nullptr;
};

// The program folder's own "Dane.db" (made when missing) as the program's
// module for as long as the object lives: what the edek commands store in
// and send from.
class BazaProgramu {
public:
    // db::DbError from the module.
    BazaProgramu();
    ~BazaProgramu();
    BazaProgramu(const BazaProgramu&) = delete;
    BazaProgramu& operator=(const BazaProgramu&) = delete;

private:
    std::unique_ptr<TdmBazaDanych> baza_;
    TdmBazaDanych* poprzedni_ = nullptr;
};

} // namespace davevo::tool

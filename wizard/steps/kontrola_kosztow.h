#pragma once

// The employee's costs of obtaining revenue from employment: the flat
// allowance that applies, the costs the PIT-11 slips carry, the commuting
// tickets and the under-26 part, as the cost control step works them out.

namespace davevo {

struct WejscieKosztowPracy {
    double sumaPit11 = 0;     // costs of the slips (employment and retirement-age rows)
    bool wieleStosunkow = false;
    bool dojazd = false;      // commuting from another town
    double bilety = 0;        // the personal tickets' cost
    bool rozlaka = false;     // a separation allowance was paid
    bool panel26 = false;     // the under-26 question applies
    enum Do26 { caly_rok, z_pit11, wlasna } do26 = caly_rok;
    double do26Pit11 = 0;     // the under-26 costs of the slips
    double do26Wlasna = 0;    // the under-26 costs typed
    bool innaKwota = false;   // the user's own amount replaces the result
    double kwotaWlasna = 0;
};

// The flat allowance: one or more relationships, with or without commuting.
double RyczaltKosztowPracy(bool wieleStosunkow, bool dojazd);
// The costs to use for employment income.
double KosztyPracy(const WejscieKosztowPracy& w);

} // namespace davevo

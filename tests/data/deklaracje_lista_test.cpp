/*
 * Tests TDeklaracjeLista, the list of main reports and their attachments built over the wizard
 * data TKreatorDane. A logging calculation class registered for four kinds records which report
 * events reach it and in what order. A counting window records caption refreshes, and Screen is an
 * OnScreenForm with no report. The fixture sets and clears the globals OknoKreatoraListy,
 * AktualneDaneKreatora and AktualnyEdytor around each test, because Add sets the last two and list
 * changes reach the first.
 */
#include "data/deklaracje_lista.h"

#include "data/kreator_dane.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Records every operation the report engine calls, with the report's name.
class LoggingClass final : public TVXTCalcDataKlasa {
public:
    // Mutable because every override is const.
    mutable QStringList log;
    // Captures AktualneDaneKreatora at the moment CreateData runs, so a test can check the current
    // data was set before creation.
    mutable TKreatorDane* daneAtCreate = nullptr;

    void CreateData(TVXTReport* r) const override
    {
        log << QStringLiteral("Create ") + r->ReportName;
        daneAtCreate = AktualneDaneKreatora;
    }
    void PrintReport(TVXTReport* r) const override { log << QStringLiteral("Print ") + r->ReportName; }
    void CalcData(TVXTReport* r, TVXTCustomCell* c) const override
    {
        // A non-null cell appends " cell", which tells a single-cell recalculation from a
        // whole-report one.
        log << QStringLiteral("Calc ") + r->ReportName + (c ? QStringLiteral(" cell") : QString());
    }
    void LoadData(TVXTReport* r) const override { log << QStringLiteral("Load ") + r->ReportName; }
    void SaveData(TVXTReport* r) const override { log << QStringLiteral("Save ") + r->ReportName; }
};

class CountingWindow final : public ReportListWizardWindow {
public:
    int captions = 0;
    // Counts calls so a test can tell which list changes refresh the wizard's declarations tab
    // caption.
    void ustawNazweZakladkiDeklaracje() override { ++captions; }
};

class Screen final : public OnScreenForm {
public:
    TVXTReport* VXTReport() const override { return nullptr; }
};

class ReportListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only these four kinds get the logging class; other kinds, such as dPITCSRS, are added
        // with nothing bound.
        for (TDeklaracja kind : {dPIT37, dPITO, dPITD, dPIT38})
            RejestrujKlaseObliczen(kind, &logging);
        OknoKreatoraListy = &window;
        AktualneDaneKreatora = nullptr;
        AktualnyEdytor = nullptr;
    }
    void TearDown() override
    {
        // Unregistering with nullptr keeps the registry from pointing at this fixture's member
        // after it is destroyed.
        for (TDeklaracja kind : {dPIT37, dPITO, dPITD, dPIT38})
            RejestrujKlaseObliczen(kind, nullptr);
        OknoKreatoraListy = nullptr;
    }

    LoggingClass logging;
    CountingWindow window;
    Screen screen;
    TKreatorDane dane;
    // Declared after dane, so it is built after dane and destroyed before it.
    TDeklaracjeLista lista{dane};
};

TEST_F(ReportListTest, main_report_is_unique_per_kind_and_person)
{
    // Add returns the new index, or -1 for a kind and person already present; the spouse's PIT-37
    // is a separate report at index 1.
    EXPECT_EQ(lista.Add(dPIT37, tpPodatnik, &screen), 0);
    EXPECT_EQ(lista.Add(dPIT37, tpPodatnik, &screen), -1);
    EXPECT_EQ(lista.Add(dPIT37, tpMalzonek, &screen), 1);
    EXPECT_EQ(lista.Count(), 2);

    TVXTReport* r = lista.GetReport(0);
    EXPECT_EQ(r->ReportName, QStringLiteral("PIT-37"));
    EXPECT_EQ(r->ScriptFile, QStringLiteral("PIT37"));
    EXPECT_EQ(r->Tag, dPIT37);
    EXPECT_EQ(r->TypeTag, tpPodatnik);
    // The created report already holds the layout's cells, such as kom_pit37_podatek_nalezny.
    EXPECT_TRUE(r->CellExists(QStringLiteral("kom_pit37_podatek_nalezny")));
    EXPECT_EQ(lista.IndexOf(dPIT37, tpMalzonek), 1);
    EXPECT_EQ(lista.IndexOf(dPIT38, tpPodatnik), -1);
    // GetReport checks its index and throws std::out_of_range instead of returning null.
    EXPECT_THROW(lista.GetReport(2), std::out_of_range);
}

TEST_F(ReportListTest, add_binds_the_class_and_creates_once_with_the_set_current)
{
    ASSERT_EQ(lista.Add(dPIT37, tpPodatnik, &screen), 0);
    // Add calls CreateData exactly once, and by then AktualneDaneKreatora is already the list's
    // data; both current pointers stay set afterwards.
    EXPECT_EQ(logging.log, QStringList{QStringLiteral("Create PIT-37")});
    EXPECT_EQ(logging.daneAtCreate, &dane);
    EXPECT_EQ(AktualneDaneKreatora, &dane);
    EXPECT_EQ(AktualnyEdytor, &screen);

    // The five events reach the class.
    logging.log.clear();
    TVXTReport* r = lista.GetReport(0);
    r->LoadData();
    r->SaveData();
    r->DoOnPrint();
    // Expected order: LoadData gives Load then a Calc, SaveData gives a Calc then Save, and
    // DoOnPrint gives Print.
    EXPECT_EQ(logging.log, (QStringList{QStringLiteral("Load PIT-37"), QStringLiteral("Calc PIT-37"),
                                        QStringLiteral("Calc PIT-37"), QStringLiteral("Save PIT-37"),
                                        QStringLiteral("Print PIT-37")}));
}

TEST_F(ReportListTest, attachment_is_loaded_and_master_recalculated_before_its_creation)
{
    ASSERT_EQ(lista.Add(dPIT37, tpPodatnik, &screen), 0);
    logging.log.clear();
    // AddAnnex takes the master's index, the kind, the person, the editor and the attachment
    // number, and returns the attachment's index within that master.
    ASSERT_EQ(lista.AddAnnex(0, dPITO, tpPodatnik, &screen, 0), 0);

    ASSERT_FALSE(logging.log.isEmpty());
    // The attachment is loaded first and created last, and the master is recalculated in between,
    // so creation sees the master's current values.
    EXPECT_EQ(logging.log.first(), QStringLiteral("Load PIT/O"));
    EXPECT_EQ(logging.log.last(), QStringLiteral("Create PIT/O"));
    EXPECT_EQ(logging.log.count(QStringLiteral("Create PIT/O")), 1);
    EXPECT_TRUE(logging.log.contains(QStringLiteral("Calc PIT-37")));
    EXPECT_LT(logging.log.indexOf(QStringLiteral("Calc PIT-37")), logging.log.indexOf(QStringLiteral("Create PIT/O")));

    TVXTReport* annex = lista.GetReport(0)->AnnexList().Items(0);
    EXPECT_EQ(annex->MasterReport(), lista.GetReport(0));
    // ReportNumber holds the number given to AddAnnex.
    EXPECT_EQ(annex->ReportNumber, 0);
}

TEST_F(ReportListTest, attachments_are_unique_per_kind_person_and_number)
{
    ASSERT_EQ(lista.Add(dPIT37, tpPodatnik, &screen), 0);
    EXPECT_EQ(lista.AddAnnex(0, dPITO, tpPodatnik, &screen, 1), 0);
    EXPECT_EQ(lista.AddAnnex(0, dPITO, tpPodatnik, &screen, 2), 1);
    // Uniqueness goes by kind, person and number together: repeating number 1 for the taxpayer is
    // refused, while the spouse's number 1 is accepted.
    EXPECT_EQ(lista.AddAnnex(0, dPITO, tpPodatnik, &screen, 1), -1);
    EXPECT_EQ(lista.AddAnnex(0, dPITO, tpMalzonek, &screen, 1), 2);
    EXPECT_EQ(lista.GetAnnexesCount(0, dPITO, tpPodatnik), 2);
    EXPECT_EQ(lista.IndexOfAnnex(0, dPITO, tpMalzonek, 1), 2);
    EXPECT_EQ(lista.IndexOfAnnex(0, dPITD, tpPodatnik, 0), -1);
    // A master index outside the list, above or below, throws std::out_of_range rather than
    // returning -1.
    EXPECT_THROW(lista.AddAnnex(3, dPITO, tpPodatnik, &screen, 0), std::out_of_range);
    EXPECT_THROW(lista.GetAnnexesCount(-1, dPITO, tpPodatnik), std::out_of_range);
}

TEST_F(ReportListTest, refused_add_leaves_the_current_set_as_it_was)
{
    Screen other;
    ASSERT_EQ(lista.Add(dPIT37, tpPodatnik, &screen), 0);
    TKreatorDane otherDane;
    TDeklaracjeLista otherList(otherDane);
    // The refused cases are an unknown kind, a duplicate main report and an unknown attachment
    // kind. None of them may move AktualneDaneKreatora or AktualnyEdytor, which still point at the
    // data and editor of the first successful Add.
    EXPECT_EQ(otherList.Add(dNieznana, tpPodatnik, &other), -1);
    EXPECT_EQ(lista.Add(dPIT37, tpPodatnik, &other), -1);
    EXPECT_EQ(lista.AddAnnex(0, dNieznana, tpPodatnik, &other, 0), -1);
    EXPECT_EQ(AktualneDaneKreatora, &dane);
    EXPECT_EQ(AktualnyEdytor, &screen);
}

TEST_F(ReportListTest, estate_variant_uses_its_base_form_layout)
{
    // PIT-CSRS keeps its own report name but reads the PITCSR layout.
    ASSERT_EQ(lista.Add(dPITCSRS, tpPodatnik, &screen), 0);
    EXPECT_EQ(lista.GetReport(0)->ReportName, QStringLiteral("PIT-CSRS"));
    EXPECT_EQ(lista.GetReport(0)->ScriptFile, QStringLiteral("PITCSR"));
    // No class of its own and none registered as the base: nothing bound acts.
    EXPECT_TRUE(logging.log.isEmpty());
}

TEST_F(ReportListTest, deleted_main_report_lives_on_with_its_attachments_while_held)
{
    ASSERT_EQ(lista.Add(dPIT37, tpPodatnik, &screen), 0);
    ASSERT_EQ(lista.AddAnnex(0, dPITO, tpPodatnik, &screen, 0), 0);
    // Delete by kind and person hands back shared ownership of the removed report, and its
    // attachments stay with it.
    std::shared_ptr<TVXTReport> held = lista.Delete(dPIT37, tpPodatnik);
    ASSERT_TRUE(held);
    EXPECT_EQ(lista.IndexOf(dPIT37, tpPodatnik), -1);
    EXPECT_EQ(held->AnnexList().Count(), 1);
    // Index 5 and an absent kind both give an empty pointer.
    EXPECT_FALSE(lista.Delete(5));
    EXPECT_FALSE(lista.Delete(dPIT38, tpPodatnik));

    // A report handed out and held elsewhere survives Clear; the list's own
    // reference goes, so nothing is freed twice.
    ASSERT_EQ(lista.Add(dPIT37, tpPodatnik, &screen), 0);
    // Share hands out shared ownership of the report at an index.
    std::weak_ptr<TVXTReport> watched = lista.Share(0);
    std::shared_ptr<TVXTReport> holder = lista.Share(0);
    lista.Clear();
    EXPECT_EQ(lista.Count(), 0);
    // The report survives Clear because holder still owns it, and it is freed only when holder
    // lets go.
    EXPECT_FALSE(watched.expired());
    holder.reset();
    EXPECT_TRUE(watched.expired());
}

TEST_F(ReportListTest, attachment_deletes_free_and_recalculate)
{
    ASSERT_EQ(lista.Add(dPIT37, tpPodatnik, &screen), 0);
    lista.AddAnnex(0, dPITO, tpPodatnik, &screen, 0);
    lista.AddAnnex(0, dPITD, tpPodatnik, &screen, 0);
    lista.AddAnnex(0, dPITO, tpMalzonek, &screen, 0);
    lista.AddAnnex(0, dPITO, tpPodatnik, &screen, 1);

    // Index 9 lies past the four attachments, so the call is ignored.
    lista.DeleteAnnex(0, 9); // outside: nothing
    EXPECT_EQ(lista.GetReport(0)->AnnexList().Count(), 4);

    logging.log.clear();
    // Deleting an attachment by kind, person and number also recalculates the master.
    lista.DeleteAnnex(0, dPITO, tpPodatnik, 1);
    EXPECT_EQ(lista.GetReport(0)->AnnexList().Count(), 3);
    EXPECT_TRUE(logging.log.contains(QStringLiteral("Calc PIT-37")));

    // Removes every PIT/O of both persons, leaving only PIT/D.
    lista.DeleteAnnexesByDeklaracja(0, dPITO);
    ASSERT_EQ(lista.GetReport(0)->AnnexList().Count(), 1);
    EXPECT_EQ(lista.GetReport(0)->AnnexList().Items(0)->ReportName, QStringLiteral("PIT/D"));

    lista.DeleteAnnexesAll(0);
    EXPECT_EQ(lista.GetReport(0)->AnnexList().Count(), 0);
}

TEST_F(ReportListTest, wizard_caption_follows_changes_of_the_list)
{
    struct Step {
        const char* what;
        std::function<void()> act;
        int captions;
    };
    // Each step gives the number of caption refreshes it must cause. A refused main Add causes
    // none, while a refused attachment still causes one. Deleting all attachments when none remain
    // causes none.
    const std::vector<Step> steps = {
        {"add", [&] { lista.Add(dPIT37, tpPodatnik, &screen); }, 1},
        {"refused add", [&] { lista.Add(dPIT37, tpPodatnik, &screen); }, 0},
        {"annex", [&] { lista.AddAnnex(0, dPITO, tpPodatnik, &screen, 0); }, 1},
        {"refused annex", [&] { lista.AddAnnex(0, dPITO, tpPodatnik, &screen, 0); }, 1},
        {"delete annex", [&] { lista.DeleteAnnex(0, 0); }, 1},
        {"delete annexes by kind", [&] { lista.DeleteAnnexesByDeklaracja(0, dPITO); }, 1},
        {"delete all annexes", [&] { lista.DeleteAnnexesAll(0); }, 0},
        {"delete", [&] { lista.Delete(0); }, 1},
    };
    for (const Step& s : steps) {
        const int before = window.captions;
        s.act();
        EXPECT_EQ(window.captions - before, s.captions) << s.what;
    }
}

TEST_F(ReportListTest, set_name_lists_main_reports_and_attachments)
{
    lista.Add(dPIT37, tpPodatnik, &screen);
    lista.AddAnnex(0, dPITO, tpPodatnik, &screen, 0);
    lista.Add(dPIT38, tpMalzonek, &screen);
    // Main reports and attachments are joined in list order with underscores, and the spouse's
    // report gets an M suffix, so PIT-38 becomes PIT-38M.
    EXPECT_EQ(dane.zwrocNazwyDeklaracji(), QStringLiteral("PIT-37_PIT/O_PIT-38M"));
}

} // namespace

namespace {

TEST_F(ReportListTest, existing_reports_are_appended_as_they_are)
{
    // Add with a ready report shares ownership and keeps the object itself; AddAnnex takes sole
    // ownership of the attachment and links it to the master.
    auto own = std::make_shared<TVXTReport>();
    own->ReportName = QStringLiteral("PIT-37");
    EXPECT_EQ(lista.Add(own), 0);
    EXPECT_EQ(lista.GetReport(0), own.get());
    auto annex = std::make_unique<TVXTReport>();
    TVXTReport* raw = annex.get();
    EXPECT_EQ(lista.AddAnnex(0, std::move(annex)), 0);
    EXPECT_EQ(raw->MasterReport(), own.get());
    EXPECT_EQ(lista.IndexOf(own.get()), 0);
}

} // namespace

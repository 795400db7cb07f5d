// The "Stay-alive" page of the tools tab, chosen in the tools list of the main window and driven
// as Qt delivers a user's clicks and keys.
#include "main_form_fixture.h"

#include "app/widgets/readable_result.h"
#include "app/widgets/unreadable_field.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The main window with the "Stay-alive" tool chosen in its list.
struct StayAliveFixture : MainFormFixture {
    explicit StayAliveFixture(calc::Separators separators = kFrenchSeparators) : MainFormFixture(separators)
    {
        QComboBox* tools = combo("ToolComboBox");
        PickItem(tools, tools->findText(QStringLiteral("Stay-alive")));
        if (tools->currentText() != QStringLiteral("Stay-alive"))
            qFatal("the tools list did not choose Stay-alive");
    }

    QLineEdit* field(const char* name) const
    {
        return edit(qPrintable(QStringLiteral("StayAlive%1Edit").arg(name)));
    }
    QComboBox* list(const char* name) const
    {
        return combo(qPrintable(QStringLiteral("StayAlive%1ComboBox").arg(name)));
    }
    QString result(const char* name) const
    {
        return labelText(qPrintable(QStringLiteral("StayAlive%1ResultLabel").arg(name)));
    }
    // Every result of the page in its order, the verdict last.
    QStringList results() const
    {
        QStringList texts;
        for (const char* name : {"ChargeVoltage", "TotalCapacity", "Autonomy", "Charge", "PeakPower",
                                 "ElementVoltage", "Advice"})
            texts << result(name);
        return texts;
    }
};

QString Description(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

QStringList LabelledBy(QWidget* control)
{
    QStringList names;
    for (const auto& [other, relation] :
         QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label))
        names.append(other->text(QAccessible::Name));
    return names;
}

} // namespace

class StayAlivePageTest : public QObject {
    Q_OBJECT

private slots:
    void workedExamplesThroughTheLists();
    void resultsWaitForTheirFields();
    void badTextIsTold();
    void listsDescriptionsAndScreenReaderNames();
};

void StayAlivePageTest::workedExamplesThroughTheLists()
{
    StayAliveFixture f;
    QCOMPARE(f.list("CapacityUnit")->currentText(), QStringLiteral("µF"));
    QCOMPARE(f.list("ElementCount")->currentText(), QStringLiteral("1"));
    const char* const fields[] = {"TrackVoltage", "Consumption", "MinimumVoltage",
                                  "Capacity",     "Rating",      "ChargeResistor"};
    const char* const texts[] = {"14", "150", "7", "2200", "25", "100"};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        TypeInto(f.field(fields[i]), QString::fromLatin1(texts[i]));
    QCOMPARE(f.results(), (QStringList{"12,60 V", "2,2 mF", "71,9 ms (57,1 ms à puissance constante)",
                                       "126,0 mA au plus, 99 % en 1,0 s", "1,6 W", "12,60 V (25 V nominale)",
                                       "Conforme"}));

    // A bank of six supercapacitor cells of 1 F, 2.7 V: farads from the unit list.
    PickItem(f.list("CapacityUnit"), 1);
    QCOMPARE(f.list("CapacityUnit")->currentText(), QStringLiteral("F"));
    TypeInto(f.field("Capacity"), QStringLiteral("1"));
    TypeInto(f.field("Rating"), QStringLiteral("2.7"));
    PickItem(f.list("ElementCount"), 5);
    QCOMPARE(f.list("ElementCount")->currentText(), QStringLiteral("6"));
    QCOMPARE(f.results(), (QStringList{"12,60 V", "166,7 mF", "5,4 s (4,3 s à puissance constante)",
                                       "126,0 mA au plus, 99 % en 76,8 s", "1,6 W", "2,10 V (2,7 V nominale)",
                                       "Conforme"}));
    // Five cells: each above 90 % of its rating.
    PickItem(f.list("ElementCount"), 4);
    QCOMPARE(f.result("TotalCapacity"), QStringLiteral("200,0 mF"));
    QCOMPARE(f.result("Autonomy"), QStringLiteral("6,5 s (5,2 s à puissance constante)"));
    QCOMPARE(f.result("ElementVoltage"), QStringLiteral("2,52 V (2,7 V nominale)"));
    QCOMPARE(
        f.result("Advice"),
        QStringLiteral("Réserve conforme ; tension des éléments au-dessus de 90 % de leur tension nominale"));

    // Back to one 2200 µF capacitor with a decoder that needs 12 V: no reserve at all.
    PickItem(f.list("CapacityUnit"), 0);
    PickItem(f.list("ElementCount"), 0);
    TypeInto(f.field("Capacity"), QStringLiteral("2200"));
    TypeInto(f.field("Rating"), QStringLiteral("25"));
    TypeInto(f.field("MinimumVoltage"), QStringLiteral("12"));
    QCOMPARE(f.result("Autonomy"), QStringLiteral("aucune"));
    QCOMPARE(f.result("Advice"),
             QStringLiteral(
                 "Tension minimale au-dessus de la tension de la réserve ; tension des éléments conforme"));
    QCOMPARE(f.reporter.messages, QStringList());
}

void StayAlivePageTest::resultsWaitForTheirFields()
{
    StayAliveFixture f(kPointSeparators);
    const QString none = QStringLiteral("---");
    QCOMPARE(f.results(), QStringList(7, none));
    // The track alone gives the charge voltage; the comma key types the locale's point.
    TypeInto(f.field("TrackVoltage"), QStringLiteral("14,5"));
    QCOMPARE(f.field("TrackVoltage")->text(), QStringLiteral("14.5"));
    QCOMPARE(f.results(), (QStringList{"13.10 V", none, none, none, none, "13.10 V", none}));
    TypeInto(f.field("ChargeResistor"), QStringLiteral("100"));
    QCOMPARE(f.result("Charge"), QStringLiteral("131.0 mA au plus")); // no capacity: no time
    TypeInto(f.field("Rating"), QStringLiteral("16"));
    QCOMPARE(f.result("Advice"), QStringLiteral("Réserve non vérifiée ; tension des éléments conforme"));
    // A track no higher than the bridge's drop charges nothing.
    TypeInto(f.field("TrackVoltage"), QStringLiteral("1.4"));
    QCOMPARE(f.result("ChargeVoltage"), none);
    QCOMPARE(f.result("PeakPower"), none);
    QCOMPARE(f.reporter.messages, QStringList());
}

void StayAlivePageTest::badTextIsTold()
{
    StayAliveFixture f;
    auto* problem =
        f.control<QWidget>("StayAlivePage")->findChild<QLabel*>(QStringLiteral("ToolProblemLabel"));
    QVERIFY(problem);
    TypeInto(f.field("TrackVoltage"), QStringLiteral("14"));
    TypeInto(f.field("Consumption"), QStringLiteral("150"));
    TypeInto(f.field("MinimumVoltage"), QStringLiteral("7"));
    TypeInto(f.field("Capacity"), QStringLiteral("2200"));
    QCOMPARE(f.result("Autonomy"), QStringLiteral("71,9 ms (57,1 ms à puissance constante)"));
    // A second comma in the consumption: told on the page, the field marked, what needs it "---",
    // the rest still computed.
    TypeInto(f.field("Consumption"), QStringLiteral("1..5"));
    QCOMPARE(WholeResultText(*problem),
             QStringLiteral("«\u00a01,,5\u00a0» n'est pas un nombre\u00a0: Consommation"));
    QVERIFY(Description(f.field("Consumption")).contains(UnreadableFieldNotice()));
    QCOMPARE(f.result("Autonomy"), QStringLiteral("---"));
    QCOMPARE(f.result("ChargeVoltage"), QStringLiteral("12,60 V"));
    // A list still computes what it can while the text stays bad.
    PickItem(f.list("ElementCount"), 2);
    QCOMPARE(f.result("ElementVoltage"), QStringLiteral("4,20 V"));
    QVERIFY(!WholeResultText(*problem).isEmpty());
    // Once the text reads, the line and the mark go.
    TypeInto(f.field("Consumption"), QStringLiteral("150"));
    QCOMPARE(WholeResultText(*problem), QString());
    QVERIFY(!Description(f.field("Consumption")).contains(UnreadableFieldNotice()));
    QCOMPARE(f.result("TotalCapacity"), QStringLiteral("733,3 µF"));
    QCOMPARE(f.reporter.messages, QStringList());
}

void StayAlivePageTest::listsDescriptionsAndScreenReaderNames()
{
    StayAliveFixture f;
    QComboBox* units = f.list("CapacityUnit");
    QComboBox* counts = f.list("ElementCount");
    QVERIFY(!units->isEditable());
    QVERIFY(!counts->isEditable());
    QCOMPARE(units->count(), 2);
    QCOMPARE(units->itemText(0), QStringLiteral("µF"));
    QCOMPARE(units->itemText(1), QStringLiteral("F"));
    QCOMPARE(counts->count(), 8);
    QCOMPARE(counts->itemText(7), QStringLiteral("8"));
    // The unit list has no caption of its own: a screen reader hears its item and what it is.
    QCOMPARE(Description(units), QStringLiteral("Unité de la capacité d'un élément"));
    QVERIFY(LabelledBy(counts).contains(QStringLiteral("Éléments en série")));

    // Each field is named by its caption and described by its unit first.
    const std::tuple<const char*, QString, QString> fields[] = {
        {"TrackVoltage", QStringLiteral("Tension de la voie"), QStringLiteral("V, crête du signal DCC")},
        {"Consumption", QStringLiteral("Consommation"), QStringLiteral("mA")},
        {"MinimumVoltage", QStringLiteral("Tension minimale"), QStringLiteral("V")},
        {"Capacity", QStringLiteral("Capacité"), QStringLiteral("d'un élément")},
        {"Rating", QStringLiteral("Tension nominale"), QStringLiteral("V")},
        {"ChargeResistor", QStringLiteral("Résistance de charge"), QStringLiteral("Ω")},
    };
    for (const auto& [name, caption, start] : fields) {
        QVERIFY2(LabelledBy(f.field(name)).contains(caption), qPrintable(caption));
        QVERIFY2(Description(f.field(name)).startsWith(start), qPrintable(Description(f.field(name))));
    }
    QVERIFY(Description(f.field("TrackVoltage")).contains(QStringLiteral("12 V en N, 14 à 15 V en HO")));
    QVERIFY(Description(f.field("MinimumVoltage")).contains(QStringLiteral("7 V si elle n'est pas connue")));

    // Tab order: the fields and lists in the order they are read.
    const char* const order[] = {"StayAliveTrackVoltageEdit",     "StayAliveConsumptionEdit",
                                 "StayAliveMinimumVoltageEdit",   "StayAliveCapacityEdit",
                                 "StayAliveCapacityUnitComboBox", "StayAliveElementCountComboBox",
                                 "StayAliveRatingEdit",           "StayAliveChargeResistorEdit"};
    ClickInto(f.field("TrackVoltage"));
    for (const char* next : order) {
        QCOMPARE(QApplication::focusWidget(), f.control<QWidget>(next));
        PressKey(f.form.get(), Qt::Key_Tab);
    }

    // The results are named by their captions; the constants and models are told beside them.
    const std::pair<const char*, QString> results[] = {
        {"ChargeVoltage", QStringLiteral("1,4 V du pont redresseur")},
        {"Autonomy", QStringLiteral("0,7 V (la diode de décharge")},
        {"Autonomy", QStringLiteral("À puissance constante : un décodeur sonore")},
        {"PeakPower", QStringLiteral("pendant environ R·C/2")},
    };
    for (const auto& [name, said] : results) {
        auto* label = f.control<QLabel>(qPrintable(QStringLiteral("StayAlive%1ResultLabel").arg(name)));
        QVERIFY2(Description(label).contains(said), qPrintable(Description(label)));
    }
    QVERIFY(LabelledBy(f.control<QLabel>("StayAliveAdviceResultLabel")).contains(QStringLiteral("Avis")));
    const QString note = f.labelText("StayAliveCutOffLabel");
    QVERIFY(note.contains(QStringLiteral("voie de programmation")));
    QVERIFY(note.contains(QStringLiteral("arrêts automatiques")));
}

QTEST_MAIN(StayAlivePageTest)
#include "stay_alive_page_test.moc"

// What a user pastes and types into the regulator fields of the built program, with real X
// events and French number settings: a number longer than 32 characters is read whole, and a bad
// text in one field brings up no box while the other field is typed into.
#include "program_testing.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class FieldReadingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void regulatorFields();

private:
    QStringList windows() const;
    // The windows of the program once it has handled every key sent so far: the field that has
    // the focus, showing `fieldText`, is copied, and the program holds the clipboard when it
    // has handled the copy, and so every key before it.
    QStringList windowsOnceHandled(const QString& fieldText);
    void clickAt(int x, int y) const;
    void paste(int x, int y, const QString& text);

    QString m_program;
    std::unique_ptr<QTemporaryDir> m_runtimeDir;
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<QProcess> m_clipboard;
    QString m_window;
};

namespace {

QString ClipboardText()
{
    QProcess out;
    out.start(QStringLiteral("xclip"),
              {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    out.waitForFinished(5000);
    return QString::fromUtf8(out.readAllStandardOutput());
}

} // namespace

void FieldReadingTest::initTestCase()
{
    m_program = QStringLiteral(CORVANE_PROGRAM);
    if (const QByteArray missing = MissingForProgramTest({"xdotool", "xclip"}); !missing.isEmpty())
        QSKIP(missing.constData());
}

void FieldReadingTest::init()
{
    m_runtimeDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtimeDir->isValid());
    m_process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir->path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
    m_process->setProcessEnvironment(environment);
    m_process->setWorkingDirectory(m_runtimeDir->path());
    m_process->start(m_program, {});
    QVERIFY(m_process->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!windows().isEmpty(), 15000);
    m_window = windows().first();
}

void FieldReadingTest::cleanup()
{
    for (QProcess* process : {m_process.get(), m_clipboard.get()}) {
        if (process) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    m_clipboard.reset();
}

QStringList FieldReadingTest::windows() const { return WindowsOf(m_process->processId()); }

QStringList FieldReadingTest::windowsOnceHandled(const QString& fieldText)
{
    Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
    // xclip, the last owner, ends when the program takes the clipboard from it.
    const bool handled = WaitUntil([&] {
        return (!m_clipboard || m_clipboard->state() == QProcess::NotRunning ||
                m_clipboard->waitForFinished(50)) &&
               ClipboardText() == fieldText;
    });
    if (!handled)
        qWarning("the program did not copy %s within 10 s", qPrintable(fieldText));
    return windows();
}

void FieldReadingTest::clickAt(int x, int y) const
{
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), m_window, QString::number(x),
             QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

void FieldReadingTest::paste(int x, int y, const QString& text)
{
    // xclip owns the clipboard while it runs; the test's own process, so it ends with the test.
    if (m_clipboard) {
        m_clipboard->kill();
        m_clipboard->waitForFinished(5000);
    }
    m_clipboard = std::make_unique<QProcess>();
    m_clipboard->start(QStringLiteral("xclip"),
                       {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    QVERIFY(m_clipboard->waitForStarted());
    m_clipboard->write(text.toUtf8());
    m_clipboard->closeWriteChannel();
    // Taken once the clipboard gives the text back.
    QTRY_COMPARE(ClipboardText(), text);
    clickAt(x, y);
    Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+v")});
}

void FieldReadingTest::regulatorFields()
{
    // The "Régulateurs" tab, then its voltage field and its current field (fixed window layout).
    constexpr int kTabX = 282, kTabY = 37, kFieldX = 275, kVoltageY = 134, kCurrentY = 278;
    clickAt(kTabX, kTabY);

    // 34 characters: the first 32 end on "e+", the whole text is 10 V.
    paste(kFieldX, kVoltageY, QStringLiteral("1,0000000000000000000000000000e+1"));
    QCOMPARE(windowsOnceHandled(QStringLiteral("1,0000000000000000000000000000e+1")).size(), 1);

    // A bad voltage text is told once, when it is pasted.
    paste(kFieldX, kVoltageY, QStringLiteral("abc"));
    QTRY_COMPARE_WITH_TIMEOUT(windows().size(), 2, 10000);
    Xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QTRY_COMPARE_WITH_TIMEOUT(windows().size(), 1, 10000);

    // Typing a current: no box about the voltage.
    clickAt(kFieldX, kCurrentY);
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("100"), QStringLiteral("20")});
    QCOMPARE(windowsOnceHandled(QStringLiteral("20")).size(), 1);
    QCOMPARE(m_process->state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(FieldReadingTest)
#include "field_reading_test.moc"

#include "principal/TTeste.h"

#include "UserActions.h"
#include "app/Fonts.h"
#include "app/SoundBackend.h"
#include "app/SoundPlayer.h"
#include "app/SystemDesktop.h"
#include "controls/TLMDShapeButton.h"
#include "support/Controls.h"

#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

// Sounds never hold up the window: a sound system that answers at once, one
// that fails, and one that never answers.

namespace {

// A sound system under the test's control. Its state outlives the backend,
// which the player's thread may be the last to let go of.
struct SoundSystem
{
    std::mutex mutex;
    std::condition_variable released;
    bool hangs = false;
    bool works = true;
    std::atomic<int> calls = 0;
    std::atomic<bool> inside = false;
    std::atomic<bool> backendGone = false;
    std::atomic<bool> calledOnTheWindowsThread = false;
    QThread *windowsThread = QThread::currentThread();

    void release()
    {
        std::lock_guard lock(mutex);
        hangs = false;
        released.notify_all();
    }
};

class FakeSound final : public SoundBackend
{
public:
    explicit FakeSound(std::shared_ptr<SoundSystem> system) : m_system(std::move(system)) {}
    ~FakeSound() override { m_system->backendGone = true; }

    bool play(const char *) override
    {
        ++m_system->calls;
        if (QThread::currentThread() == m_system->windowsThread)
            m_system->calledOnTheWindowsThread = true;
        m_system->inside = true;
        std::unique_lock lock(m_system->mutex);
        m_system->released.wait(lock, [this] { return !m_system->hangs; });
        m_system->inside = false;
        return m_system->works;
    }

private:
    std::shared_ptr<SoundSystem> m_system;
};

enum class Answers { AtOnce, WithAFailure, Never };

// A player on a fake sound system that answers as asked, counting the
// bells it rings in place of sounds. The system outlives the player.
struct Rig
{
    std::shared_ptr<SoundSystem> system = std::make_shared<SoundSystem>();
    int bells = 0;
    std::unique_ptr<SoundPlayer> player;

    explicit Rig(Answers answers)
    {
        system->works = answers != Answers::WithAFailure;
        system->hangs = answers == Answers::Never;
        player = std::make_unique<SoundPlayer>(std::make_unique<FakeSound>(system),
                                               [this] { ++bells; });
    }
};

bool soundLibraryLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libcanberra.so");
}

} // namespace

class TestSounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aSoundPlaysOffTheWindowsThread();
    void aFailedSoundRingsTheBell();
    void aHungSoundSystemHoldsNothingUp();
    void goingAwayDoesNotWaitForAHungSound();
    void theErrorBoxComesUpWhileTheSoundHangs();
    void theSoundLibraryComesWithTheFirstSound();
};

void TestSounds::initTestCase()
{
    Fonts::install();
    QApplication::setQuitOnLastWindowClosed(false);
    // Checked first, before any sound of this program has been asked for.
    QVERIFY(!soundLibraryLoaded());
}

void TestSounds::aSoundPlaysOffTheWindowsThread()
{
    Rig rig(Answers::AtOnce);
    rig.player->play("dialog-question");
    QTRY_COMPARE(rig.system->calls.load(), 1);
    QTest::qWait(SoundPlayer::promptMs + 50);
    rig.player.reset();
    QVERIFY(!rig.system->calledOnTheWindowsThread);
    QCOMPARE(rig.bells, 0);
    QTRY_VERIFY(rig.system->backendGone);
}

void TestSounds::aFailedSoundRingsTheBell()
{
    Rig rig(Answers::WithAFailure);
    rig.player->play("dialog-error");
    QTRY_COMPARE(rig.bells, 1);
    // Once per sound: its time running out later rings nothing more.
    QTest::qWait(SoundPlayer::promptMs + 50);
    QCOMPARE(rig.bells, 1);
    rig.player->play("dialog-question");
    QTRY_COMPARE(rig.bells, 2);
    QCOMPARE(rig.system->calls.load(), 2);
}

void TestSounds::aHungSoundSystemHoldsNothingUp()
{
    Rig rig(Answers::Never);
    rig.player->play("dialog-error");
    QTRY_VERIFY(rig.system->inside);
    // The sound did not start in time: the bell says it instead.
    QTRY_COMPARE(rig.bells, 1);
    // Asked for while the first still hangs: given up in turn, and never
    // played late.
    rig.player->play("dialog-question");
    rig.player->play("dialog-error");
    QTRY_COMPARE(rig.bells, 3);
    rig.system->release();
    QTRY_VERIFY(!rig.system->inside);
    QTest::qWait(50);
    QCOMPARE(rig.system->calls.load(), 1);
    QCOMPARE(rig.bells, 3);
    rig.player.reset();
    QVERIFY(!rig.system->calledOnTheWindowsThread);
}

void TestSounds::goingAwayDoesNotWaitForAHungSound()
{
    Rig rig(Answers::Never);
    rig.player->play("dialog-error");
    QTRY_VERIFY(rig.system->inside);
    rig.player.reset(); // waits a moment at most, then leaves the thread to finish alone
    QVERIFY(rig.system->inside);
    QVERIFY(!rig.system->backendGone);
    rig.system->release();
    QTRY_VERIFY(rig.system->backendGone);
}

// The error of "Iniciar Teste" without an age, with a sound server that
// never answers: the box is up while the sound still hangs.
void TestSounds::theErrorBoxComesUpWhileTheSoundHangs()
{
    auto system = std::make_shared<SoundSystem>();
    system->hangs = true;
    {
        SystemDesktop desktop(std::make_unique<FakeSound>(system));
        Desktop::install(&desktop);
        TTeste teste;
        QVERIFY(UserActions::showWindow(teste));

        bool boxUpWhileTheSoundHangs = false;
        QString text;
        QTimer watch;
        connect(&watch, &QTimer::timeout, &teste, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                watch.stop();
                // The sound thread may not have reached the hung call yet.
                boxUpWhileTheSoundHangs = QTest::qWaitFor([&] { return system->inside.load(); });
                text = box->text();
                box->close();
            }
        });
        watch.start(5);
        UserActions::click(control<TLMDShapeButton>(teste, "LMDShapeButton2"));

        QVERIFY(boxUpWhileTheSoundHangs);
        QCOMPARE(text, QStringLiteral("Selecione uma idade antes de começar"));
        QCOMPARE(system->calls.load(), 1);
        Desktop::install(nullptr);
    }
    system->release();
    QTRY_VERIFY(system->backendGone);
}

void TestSounds::theSoundLibraryComesWithTheFirstSound()
{
    SystemDesktop desktop;
    QVERIFY(!soundLibraryLoaded());
    desktop.playSound(Desktop::Sound::Question);
    // Loaded on the sound thread; whether a server then answers does not matter here.
    QTRY_VERIFY(soundLibraryLoaded());
}

QTEST_MAIN(TestSounds)
#include "tst_sounds.moc"

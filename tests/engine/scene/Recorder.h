#pragma once
#include "engine/reflect/EventList.h"
#include "engine/scene/Templates.h"
#include "support/SceneTest.h"

namespace engine {

/// Writes down its hooks as "<node>.<hook>", and has a field of each kind that copying must treat with care.
class Recorder : public Component {
public:
    struct Link {
        static void Describe(Type<Link>& type) { type.Field("target", &Link::target); }
        Ref<Node> target;
    };
    enum class Mood { Calm, 愤怒 = 7 };

    static void Describe(Type<Recorder>& type) {
        type.Field("number", &Recorder::number)
            .Field("mood", &Recorder::mood)
            .Field("other", &Recorder::other)
            .Field("links", &Recorder::links)
            .Field("shared", &Recorder::shared)
            .Field("onPing", &Recorder::onPing)
            .Field("hidesAtOnce", &Recorder::hidesAtOnce)
            .Method("AddNumber", &Recorder::AddNumber)
            .Method("Count", &Recorder::Count);
    }

    static std::string TakeNotes() { return std::exchange(notes, {}); }
    /// Runs after each note, so that a test can act from inside a hook.
    static inline std::function<void(Recorder&, std::string_view hook)> meddle;

    void AddNumber(float amount) { number += amount; }
    void Count() { ++number; }

    float number = 0;
    Mood mood = Mood::Calm;
    Ref<Recorder> other;
    std::vector<Link> links;
    std::shared_ptr<Link> shared;
    EventList onPing;
    bool hidesAtOnce = false;

private:
    void Note(std::string_view hook) {
        notes += node->Name() + "." + std::string(hook) + " ";
        if (meddle) meddle(*this, hook);
    }
    void OnCreated() override {
        Note("created");
        if (hidesAtOnce) node->SetActive(false);
    }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void Step() override { Note("step"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    static inline std::string notes;
};

class EarlyRecorder : public Recorder {
public:
    static void Describe(Type<EarlyRecorder>& type) { type.StepOrder(-1); }
};

inline const Register<Recorder, EarlyRecorder> kRecordersRegistered;

/// A test whose recorders start with no notes: the world of the test before wrote some down as it was cleared away.
class RecordingTest : public SceneTest {
protected:
    RecordingTest() {
        Recorder::TakeNotes();
        Recorder::meddle = {};
    }
};

}  // namespace engine

/*
 * Records the hooks of components as text, so that a test can compare their order with a list.
 * Probes added through the fixture share its one trace, which keeps the hooks of different nodes
 * in sequence; taking the trace empties it for the next check.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "support/RuntimeTest.h"

namespace zelto {

using Trace = std::vector<std::string>;

/// Writes each hook it gets into a trace, as "<node name> <hook>".
class Probe : public Component {
public:
    explicit Probe(Trace& trace) : trace(trace) {}

    void Note(const std::string& what) {
        trace.push_back(GetNode().Name() + " " + what);
        // Runs after the entry is written, so whatever the callback sets off is traced behind its
        // cause.
        if (onNote) onNote(what);
    }

    std::function<void(const std::string&)> onNote;
    // While false, the three per-frame hooks stay out of the trace.
    bool notesFrames = false;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppQuit() override { Note("quit"); }
    void PhysicsStep() override { NoteFrame("step"); }
    void Update() override { NoteFrame("update"); }
    void LateUpdate() override { NoteFrame("late"); }

    void NoteFrame(const std::string& what) {
        if (notesFrames) Note(what);
    }

    // A reference, so the vector has to outlive the probe.
    Trace& trace;
};

class SceneTest : public RuntimeTest {
protected:
    Probe& AddProbe(std::string name, Node* parent = nullptr) {
        return Node::Create(std::move(name), parent).AddComponent<Probe>(trace);
    }

    /// What was traced since the last call.
    Trace Taken() { return std::exchange(trace, {}); }

    Trace trace;
};

}  // namespace zelto

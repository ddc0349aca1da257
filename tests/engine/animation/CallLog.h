/*
 * Gives the tests a component to call by name: Note joins its texts without a separator, so one
 * string shows both order and number of calls.
 */
#pragma once
#include "engine/scene/Component.h"

namespace engine {

/// Writes down what clips and graphs call.
struct CallLog : Component {
    static void Describe(Type<CallLog>& type) {
        type.Field("level", &CallLog::level).Method("Note", &CallLog::Note).Method("Twice", &CallLog::Twice);
    }

    void Note(const std::string& text) { notes += text; }
    float Twice(float value) { return 2 * value; }

    std::string notes;
    float level = 0;
};

inline const Register<CallLog> kCallLogRegistered;

}  // namespace engine

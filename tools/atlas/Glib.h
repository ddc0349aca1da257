/*
 * Ties GObject references to C++ scopes and turns a GLib error into an exception.
 */
#pragma once
#include <glib-object.h>

#include <memory>
#include <stdexcept>

namespace atlas {

struct Unref {
    void operator()(void* object) const { g_object_unref(object); }
};

/// Holds one reference to a GObject.
template <class T>
using Owned = std::unique_ptr<T, Unref>;

inline void ThrowIf(GError* error) {
    if (!error) return;
    // Copies the message before g_error_free releases it.
    const std::runtime_error exception(error->message);
    g_error_free(error);
    throw exception;
}

}  // namespace atlas

#pragma once
#include "core/Callbacks.h"
#include "core/Vocabulary.h"

namespace lumenar {

/// Receives an answer of the Java side on a node that outlives the scenes, and then usually removes itself.
class StringCallback : public Component {
public:
    static void Describe(Type<StringCallback>& type);

    CallBack_Void_S callback;
    bool autoDestroy = true;

    virtual void OnResult(const std::string& data);

protected:
    /// A new node for one answer, named after the tag and the time.
    template <class T>
    static Ref<T> Create(std::string_view tag, CallBack_Void_S onResult) {
        const Ref<T> receiver = Node::Create(NodeName(tag))->template Add<T>();
        receiver->callback = std::move(onResult);
        return receiver;
    }

private:
    static std::string NodeName(std::string_view tag);
    void OnCreated() override { node->KeepAcrossScenes(); }
};

class ServerLib_StringCallback : public StringCallback {};

class OnStringResult : public StringCallback {};

class UTools_StringCallback : public StringCallback {
public:
    /// Returns the name of the node to which Java is to answer; empty, and no node, without a callback.
    static std::string newInstance(std::string_view tag, CallBack_Void_S onResult) {
        return onResult ? Create<UTools_StringCallback>(tag, std::move(onResult))->node->Name() : std::string();
    }
};

}  // namespace lumenar

#include "ui/menu/debug/ErrorReports.h"

#include "engine/base/DateTime.h"
#include "engine/net/Download.h"
#include "engine/render/Display.h"
#include "engine/storage/Settings.h"

namespace lumenar {
namespace {

const Register<ErrorTest, ErrorUnload> kRegistered;

std::string NameOf(engine::LogLevel level) {
    if (level == engine::LogLevel::Error) return "Error";
    return level == engine::LogLevel::Warning ? "Warning" : "Log";
}

}  // namespace

std::string ErrorTest::HOST() { return engine::Settings::Get("bug-server"); }

void ErrorTest::OnLog(const std::string& message, const std::string& stackTrace, engine::LogLevel type) {
    engine::Log::Info("error unload");
    engine::Log::Info("message:  " + message);
    engine::Log::Info("stacktrace:  " + stackTrace);
    engine::Log::Info("stacktrace:  " + NameOf(type));
}

std::string ErrorTest::getcurrentTime() { return engine::DateTime::Now().ToString("yyyy-M-d H:m:s"); }

Routine ErrorTest::uploadBug(std::string butMsg) {
    co_await EndOfFrame();
    engine::Display* const display = engine::Display::Current();
    engine::Form form;
    form.Add("bug", std::move(butMsg));
    form.AddFile("fileField", display ? display->Screenshot().EncodeOpaquePng() : "", currentTime + ".png", "image/png");
    const auto post = engine::Download::Post(HOST(), form);
    co_await post->Finished();
    engine::Log::Info(post->Failed() ? " upload bug erro" : " upload bug finish");
}

void ErrorUnload::OnCreated() {
    engine::Log::Info("ErrorUnload awake");
    node->KeepAcrossScenes();
}

}  // namespace lumenar

/*
 * Loads a segment from its encoded text or from a named file, and previews it while the game is
 * not playing. On each late step the segment is started afresh for each track, and its chunks are
 * placed one after the other, interpolated and drawn by TrackChunkEditorBehavior. Guides for a
 * segment sequence add cross marks at even distances along the road. Both kinds of drawing depend
 * on an active "Chunks" child. Two content checks use the same file reader to report segments that
 * cannot be read and tip keys without text.
 */
#include "road/data/authoring/SegmentGeneratorEditorBehavior.h"

#include "core/text/LanguageManager.h"
#include "engine/app/Platform.h"
#include "engine/resources/Assets.h"
#include "engine/resources/ContentCheck.h"
#include "road/data/DataSerializer.h"
#include "road/data/authoring/TrackChunkEditorBehavior.h"
#include "road/data/records/ObstacleGroupData.h"
#include "road/track/model/SegmentSequence.h"
#include "road/track/model/TrackChunk.h"
#include "road/track/scene/TrackMaterialFactory.h"

namespace lumenar {
namespace {

const Register<SegmentGeneratorEditorBehavior> kRegistered;

// Limits the preview of one track even if HasNextChunk keeps answering true.
constexpr int kMaxPreviewChunks = 32;

/// A missing or unreadable file is a fault.
RecordPointer ReadSegment(std::string_view path) {
    // The path is given without its extension, as in "Segments/Start_1". Missing bytes and failed
    // decoding both end as a null record, which is reported once here and returned to the caller.
    const std::optional<std::string> bytes = engine::Assets::Read(path, {".bytes"});
    RecordPointer record = bytes ? DataSerializer::Deserialize(*bytes, SegmentFactory::Instance()) : nullptr;
    if (!record) engine::Faults::Report(fmt::format("The segment {} is missing or cannot be read", path));
    return record;
}

/// A tip that a trigger shows names its text by a key of the language files.
void CheckTipKeys(std::string_view path, const Segment& segment) {
    for (const std::shared_ptr<ObstacleGroupData>& plan : segment.GetObstacles()) {
        if (!plan) continue;
        for (const ObstacleTriggerInfoData& trigger : plan->obstacleTriggerInfoList) {
            for (const auto* steps : {&trigger.ecfgs, &trigger.afterDefenseEcfgs, &trigger.afterWaveDefenseEcfgs}) {
                for (const ExecuteConfigInfoData& step : *steps) {
                    const std::string& key = step.tutorialTextString;
                    if (key.empty() || LanguageManager::HasString(key)) continue;
                    engine::Faults::Report(fmt::format("{}: no file in content/Language has the key \"{}\"", path, key));
                }
            }
        }
    }
}

const engine::ContentCheck kSegmentFilesRead([] {
    for (const std::string& path : engine::Assets::List("Segments", ".bytes")) {
        // The cast of a null record is null as well, so an unreadable file, already reported by
        // ReadSegment, skips the key check and the loop goes on with the next file.
        if (const auto segment = std::dynamic_pointer_cast<Segment>(ReadSegment(path))) CheckTipKeys(path, *segment);
    }
});

const engine::ContentCheck kHeldSegmentsExist([](Node& node) {
    const auto holder = node.Get<SegmentGeneratorEditorBehavior>();
    // An empty name is no fault, since such a holder may carry its segment as encoded text. The
    // result is dropped; the call is made for its report.
    if (holder && !holder->segment.empty()) ReadSegment(holder->segment);
});

// Has to run before the chunk's interpolatedWaypoints are used, by DrawTrack as well as by the
// distance marks. The resolution follows from the chunk's track type.
void Interpolate(TrackChunk& chunk, const Segment& segment) {
    chunk.Init(TrackMaterialFactory::ResolutionOf(chunk.trackType), ForcesVertical(segment));
}

}  // namespace

void SegmentGeneratorEditorBehavior::Describe(Type<SegmentGeneratorEditorBehavior>& type) {
    using Self = SegmentGeneratorEditorBehavior;
    // The segment object is not among the fields; UpdateData brings it in from the text or the
    // file.
    type.Field("segment", &Self::segment)
        .Field("testRandomSeed", &Self::testRandomSeed)
        .Field("useGizmos", &Self::useGizmos)
        .Field("size", &Self::size)
        .Field("useTimeLine", &Self::useTimeLine)
        .Field("interval", &Self::interval)
        .Field("speed", &Self::speed);
}

const IDataSerializableFactory* SegmentGeneratorEditorBehavior::GetFactory() { return &SegmentFactory::Instance(); }

RecordPointer SegmentGeneratorEditorBehavior::GetDataSerializable() const { return segmentGenerator; }

void SegmentGeneratorEditorBehavior::SetDataSerializable(RecordPointer record) {
    // A null record, or one that is not a segment, leaves segmentGenerator null, and then nothing
    // is previewed.
    segmentGenerator = std::dynamic_pointer_cast<Segment>(record);
}

void SegmentGeneratorEditorBehavior::UpdateData() {
    // Encoded text takes precedence over the file. If both are empty, the base class handles the
    // update.
    if (encodedData.empty() && !segment.empty()) {
        SetDataSerializable(ReadSegment(segment));
    } else {
        DataSerializableBehavior::UpdateData();
    }
}

void SegmentGeneratorEditorBehavior::Step() {
    DataSerializableBehavior::Step();
    Init();
}

bool SegmentGeneratorEditorBehavior::ShowsChunks() const {
    // This child serves as the switch for the preview and the marks; without it they count as
    // hidden.
    const Ref<Node> chunks = node->FindChild("Chunks");
    return chunks && chunks->IsActiveSelf();
}

void SegmentGeneratorEditorBehavior::LateStep() {
    if (engine::Platform::IsPlaying() || !EditorView::current || !segmentGenerator || !ShowsChunks()) return;
    for (int track = 0; track < segmentGenerator->GetTrackCount(); ++track) {
        // One unusable chunk ends the preview of the remaining tracks too, for this frame.
        if (!PreviewTrack(track, *EditorView::current)) return;
    }
}

bool SegmentGeneratorEditorBehavior::PreviewTrack(int trackId, EditorView& view) {
    // Repeated for each track with the same seed, so that no track carries on from the state in
    // which the one before it left the segment.
    segmentGenerator->Init(testRandomSeed);
    std::shared_ptr<TrackChunk> previous;
    for (int i = 0; i < kMaxPreviewChunks && segmentGenerator->HasNextChunk(trackId); ++i) {
        const std::shared_ptr<TrackChunk> chunk = segmentGenerator->GetNextChunk(trackId);
        if (!chunk || !chunk->IsValid()) return false;
        // Placement comes first, then the join to the previous chunk, then interpolation, and only
        // then drawing, which uses the results. For the first chunk, previous is null.
        chunk->InitPosition(previous.get(), node->Position(), node->Rotation());
        chunk->MatchLastChunkLastWaypoint(previous.get());
        Interpolate(*chunk, *segmentGenerator);
        TrackChunkEditorBehavior::DrawTrack(*chunk, previous.get(), view);
        previous = chunk;
    }
    return true;
}

void SegmentGeneratorEditorBehavior::DrawEditorGuides(EditorView& view) {
    DataSerializableBehavior::DrawEditorGuides(view);
    auto* sequence = dynamic_cast<SegmentSequence*>(segmentGenerator.get());
    if (!sequence) return;
    DrawLine(useGizmos, *sequence, EditorView::kMagenta, size, view);
    // Speed times interval is the distance between marks: at speed 8 and interval 0.5 there is one
    // every 4 units.
    DrawLine(useTimeLine, *sequence, Color::Green(), speed * interval, view);
}

void SegmentGeneratorEditorBehavior::DrawLine(bool show, SegmentSequence& sequence, Color color, float spacing,
                                              EditorView& view) const {
    // A spacing of zero or less must stop here, as the marking loop below would never reach the
    // end of a step.
    if (!show || spacing <= 0 || !ShowsChunks()) return;
    for (const SegmentSequence::Track& track : sequence.chunks) {
        // Lives outside the chunk loop, so the spacing runs on across chunk borders and starts
        // again only with a new track.
        float carried = 0;
        for (const std::shared_ptr<TrackChunk>& chunk : track) {
            if (!chunk || !chunk->IsValid()) return;
            Interpolate(*chunk, sequence);
            const std::vector<TrackWaypoint>& points = chunk->interpolatedWaypoints;
            if (points.empty()) return;

            const auto frame = engine::Mat4::Compose(node->Rotation() * chunk->position + node->Position(),
                                                     chunk->rotation * node->Rotation(), Vec3::One());
            // The bar is moved straight ahead from the point, along that point's own direction,
            // and spans the road from left to right.
            const auto mark = [&](const TrackWaypoint& point, float ahead) {
                const Vec3 offset = point.forward() * ahead;
                view.DrawLine(frame, point.positionLeft() + offset, point.positionRight() + offset, color);
            };
            // Only the track's first chunk gets a mark at its very start; later chunks continue
            // the count.
            if (chunk == track.front()) mark(points.front(), 0);
            for (std::size_t i = 1; i < points.size(); ++i) {
                view.DrawLine(frame, points[i - 1].position, points[i].position, color);
                // carried is the last mark's distance from points[i - 1]. With spacing 4 and steps
                // of 10, marks fall at 4 and 8, then carried becomes 8 - 10 = -2, and the next
                // step has its first mark at 2. A mark that would fall exactly on the end of a
                // step is drawn at the start of the next one.
                const float length = Distance(points[i - 1].position, points[i].position);
                while (carried + spacing < length) mark(points[i - 1], carried += spacing);
                carried -= length;
            }
        }
    }
}

}  // namespace lumenar

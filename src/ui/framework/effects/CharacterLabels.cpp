#include "ui/framework/effects/CharacterLabels.h"

#include "engine/ui/Frame.h"
#include "engine/ui/Picture.h"
#include "ui/framework/effects/UI_TransformExtension.h"
#include "ui/framework/panels/ImageUtil.h"

namespace lumenar {
namespace {

const Register<UI_SpriteLabel, TextureLabel> kRegistered;

/// In cells from the label's node.
float PlaceOf(int index, std::size_t count, AlignmentType alignment) {
    const auto cells = static_cast<float>(count);
    const float first = alignment == AlignmentType::left ? 0 : alignment == AlignmentType::right ? 1 - cells : -(cells + 0.5f) / 2;
    return first + static_cast<float>(index);
}

}  // namespace

void UI_SpriteLabel::Describe(Type<UI_SpriteLabel>& type) {
    type.Field("spriteName", &UI_SpriteLabel::spriteName)
        .Field("imagePrefab", &UI_SpriteLabel::imagePrefab)
        .Field("xSpace", &UI_SpriteLabel::xSpace)
        .Field("alignment", &UI_SpriteLabel::alignment)
        .Method("ShowContent", &UI_SpriteLabel::ShowContent)
        .Method("ShowLabel", &UI_SpriteLabel::ShowLabel);
}

void UI_SpriteLabel::ShowContent(const std::string& content) {
    mText = content;
    CreateLabel();
}

void UI_SpriteLabel::CreateLabel() {
    // The old cells go at the end of the frame, after it is drawn: hidden now, they are not drawn under the new ones.
    for (const Ref<Node>& old : node->Children()) old->SetActive(false);
    UI_TransformExtension::DeleteAllChild(node);
    const std::u32string characters = engine::DecodeUtf8(mText);
    for (int i = 0; i < std::ssize(characters); ++i) {
        const Ref<Node> cell = UI_TransformExtension::AddChild(node, imagePrefab);
        const auto image = cell->Get<engine::Picture>();
        ImageUtil::SetSprite(image, spriteName + engine::EncodeUtf8(characters.substr(i, 1)));
        cell->SetName(engine::ToText(i));
        const float step = static_cast<float>(xSpace) + image->GetFrame()->Width();
        cell->SetLocalPosition({step * PlaceOf(i, characters.size(), alignment), 0, 0});
    }
}

void TextureLabel::Describe(Type<TextureLabel>& type) {
    type.Field("nums", &TextureLabel::nums)
        .Field("fontScale", &TextureLabel::fontScale)
        .Field("xSpace", &TextureLabel::xSpace)
        .Field("alignment", &TextureLabel::alignment)
        .Field("lifeTime", &TextureLabel::lifeTime)
        .Field("startOX", &TextureLabel::startOX)
        .Field("startOY", &TextureLabel::startOY)
        .Field("offsetX", &TextureLabel::offsetX)
        .Field("offsetY", &TextureLabel::offsetY);
}

void TextureLabel::ShowContent(const std::string& content) {
    mText = content;
    CreateLabel();
}

void TextureLabel::ShowContent(const std::string& content, Color color) {
    fontColor = color;
    ShowContent(content);
}

void TextureLabel::CreateLabel() {
    // As for the cells: a reused number shows none of its old digits at its new place.
    for (const Ref<Node>& old : node->Children()) old->SetActive(false);
    UI_TransformExtension::DeleteAllChild(node);
    for (int i = 0; i < std::ssize(mText); ++i) {
        const std::size_t glyph = std::string_view("0123456789-").find(mText[i]);
        if (glyph >= nums.size()) return;
        const Ref<Node> digit = Instantiate(nums[glyph], node);
        digit->SetName(engine::ToText(i));
        digit->SetLocalPose({-xSpace * PlaceOf(i, mText.size(), alignment), 0, 0}, Quat::Euler(0, -180, 0), Vec3::One() * fontScale);
    }
    node->SetPosition(node->Position() + RandomOffset(startOX, startOY));
    floating.Kill();
    // In its parent's frame: the numbers ride on the running hero, and a goal fixed in the world
    // would leave them behind the camera before they could be read.
    const Vec3 goal = node->Position() + RandomOffset(offsetX, offsetY);
    floating = engine::Tweens::MoveLocal(node, node->Parent() ? node->Parent()->InverseTransformPoint(goal) : goal, lifeTime);
}

Vec3 TextureLabel::RandomOffset(float across, float up) const {
    const Vec3 sideways = node->Right() * Random::Float(-across, across);
    return sideways + node->Up() * Random::Float(0, up);
}

void TextureLabel::OnEnabled() {
    isHiden = false;
    currentLife = lifeTime;
}

void TextureLabel::Step() {
    currentLife -= Time::Delta();
    if (currentLife > 0) return;
    isHiden = true;
    node->SetActive(false);
}

}  // namespace lumenar

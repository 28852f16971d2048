#pragma once

#include <string>

#include "engine/UI/Graphic.h"

namespace Engine
{
enum class FontStyle
{
    Normal = 0,
    Bold = 1,
};

/// Where text sits inside its rectangle.
enum class TextAnchor
{
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

/// A UTF-8 label drawn in DejaVu Sans inside its RectTransform, wrapped at the rectangle's width ('\n'
/// breaks a line). fontSize is in canvas units, so the label scales with its canvas. An outline (a rim of
/// outlineWidth canvas units in outlineColor around every glyph) keeps a label readable over any
/// background.
class Text final : public Graphic
{
public:
    Text() = default;
    Text(const Text& other) = default;

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int fontSize() const { return _fontSize; }
    /// Values below 1 are raised to 1.
    void SetFontSize(int size) { _fontSize = size < 1 ? 1 : size; }
    FontStyle fontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style) { _fontStyle = style; }
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    /// Canvas units; 0 draws no outline. Values below 0 are raised to 0.
    int outlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(int width) { _outlineWidth = width < 0 ? 0 : width; }
    /// Not tinted by the label's colour; faded with it by canvas groups.
    Color outlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color) { _outlineColor = color; }

    void AppendDraws(DrawList& list) override;

private:
    std::string _text;
    int _fontSize = 32;
    FontStyle _fontStyle = FontStyle::Normal;
    TextAnchor _alignment = TextAnchor::MiddleCenter;
    int _outlineWidth = 0;
    Color _outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
};
}  // namespace Engine

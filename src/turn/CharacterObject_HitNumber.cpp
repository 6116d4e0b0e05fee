// CharacterObject hit numbers
//   SetHitNumber   a pooled floating number over the group (MapGenerator's hit-number pool)

#include "groups/CharacterObject.h"

#include "interface/TextOnCharacterScript.h"
#include "world/MapGenerator.h"

#include <string>

void CharacterObject::SetHitNumber(int hitValue)
{
    // The number rises from the figure, wherever the group is in its hop.
    TextOnCharacterScript& number = generator.ReturnHitValueEffect(myPoint);
    number.textMesh.text = std::to_string(hitValue);
    number.SetTextAnimation(figure.position, kHitNumberColor, kHitNumberFontSize);
}

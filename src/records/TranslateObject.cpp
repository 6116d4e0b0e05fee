/*
 * Copies the looked-up text, so a reloaded table shows only after another refresh.
 */
#include "records/TranslateObject.h"

#include "records/LocalizationManager.h"

void TranslateObject::RefreshValue(const LocalizationManager& localization)
{
    text = localization.GetLocalizedValue(valueTranslation);
}

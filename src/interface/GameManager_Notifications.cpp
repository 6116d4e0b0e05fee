// GameManager: the notification row.
//   CreateNotificationOrReUseAndReturn, ReturnNoActivatedNotifications, RemoveAllNotifications
//   SetNotification...   ComposeNotification -> PostNotification (NotificationPool::Post);
//                        the object overloads pass the group's or the location's position
#include "startup/GameManager.h"

#include "platform/UiNode.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "records/CharacterStats.h"
#include "records/Item.h"

// The pool is reached through a pointer, so EnsureInterface has to come before the dereference.
// The caller gets a reference, not a copy, so what it writes goes into the entry itself.
NotificationScript& GameManager::CreateNotificationOrReUseAndReturn()
{
    EnsureInterface();
    return notificationPool->CreateNotificationOrReUseAndReturn();
}

// Hands back a pointer where the method above hands back a reference, so a caller has to allow for
// null.
NotificationScript* GameManager::ReturnNoActivatedNotifications()
{
    EnsureInterface();
    return notificationPool->ReturnNoActivatedNotifications();
}

// Leaves out EnsureInterface on purpose of order: with no pool there is nothing to remove, so a
// clear before the interface exists simply does nothing.
void GameManager::RemoveAllNotifications()
{
    if (notificationPool) notificationPool->RemoveAllNotifications();
}

// The Vec2 forms below all end here with a text that is already composed. A call that leaves out
// faceIndex takes the default from the declaration, so posts without a face need no special value
// of their own.
void GameManager::PostNotification(const NotificationText& post, Vec2 place, int faceIndex)
{
    EnsureInterface();
    notificationPool->Post(post, place, faceIndex);
}

// The name goes into the text and characterID travels separately as the face index, so both have
// to come from the same record.
void GameManager::SetNotificationCharacterHasDied(Vec2 place, const CharacterStats& c)
{
    PostNotification(ComposeNotification(NotificationPost::characterHasDied, Lookup(), c.CharacterName), place, c.characterID);
}

// These six posts concern a place, not a person: ComposeNotification gets no name and the face
// index stays at its default.
void GameManager::SetNotificationFoundNewItem(Vec2 place) { PostNotification(ComposeNotification(NotificationPost::foundNewItem, Lookup()), place); }
void GameManager::SetNotificationNewLocationFound(Vec2 place) { PostNotification(ComposeNotification(NotificationPost::newLocationFound, Lookup()), place); }
void GameManager::SetNotificationCarTurnedWreck(Vec2 place) { PostNotification(ComposeNotification(NotificationPost::carTurnedWreck, Lookup()), place); }
void GameManager::SetNotificationConstructionComplete(Vec2 place) { PostNotification(ComposeNotification(NotificationPost::constructionComplete, Lookup()), place); }
void GameManager::SetNotificationEncampmentRaided(Vec2 place) { PostNotification(ComposeNotification(NotificationPost::encampmentRaided, Lookup()), place); }
void GameManager::SetNotificationIsFullyExplored(Vec2 place) { PostNotification(ComposeNotification(NotificationPost::isFullyExplored, Lookup()), place); }

// The mutation and new-survivor posts play their sound before they take the entry.
void GameManager::SetNotificationCharacterGotMutation(Vec2 place, const CharacterStats& c)
{
    PostNotification(ComposeNotification(NotificationPost::characterGotMutation, Lookup(), c.CharacterName), place, c.characterID);
}

// Unlike the other posts about a survivor, this one puts no name into the text; the newcomer is
// identified by the face index alone.
void GameManager::SetNotificationFoundNewSurvivor(Vec2 place, const CharacterStats& c)
{
    PostNotification(ComposeNotification(NotificationPost::foundNewSurvivor, Lookup()), place, c.characterID);
}

void GameManager::SetNotificationSurvivorIsStarving(Vec2 place, const CharacterStats& c)
{
    PostNotification(ComposeNotification(NotificationPost::survivorIsStarving, Lookup(), c.CharacterName), place, c.characterID);
}

void GameManager::SetNotificationSurvivorIsLowHealth(Vec2 place, const CharacterStats& c)
{
    PostNotification(ComposeNotification(NotificationPost::survivorIsLowHealth, Lookup(), c.CharacterName), place, c.characterID);
}

void GameManager::SetNotificationSurvivorIsHighRadLevel(Vec2 place, const CharacterStats& c)
{
    PostNotification(ComposeNotification(NotificationPost::survivorIsHighRadLevel, Lookup(), c.CharacterName), place, c.characterID);
}

// The item's name is a text key, so it is translated here first; ComposeNotification receives the
// finished words, as it does with a survivor's name.
void GameManager::SetNotificationItemThatWasCraft(Vec2 place, const Item& itemCrafted)
{
    PostNotification(ComposeNotification(NotificationPost::itemThatWasCraft, Lookup(), Localized(itemCrafted.name)), place);
}

void GameManager::SetNotificationSuppliesFound(Vec2 place, int typeOfSupplies)
{
    // Only 0 selects the civilian text. Each other value, negative ones included, gives the
    // military one, so a third kind of supplies would need its own case here.
    const NotificationPost post = typeOfSupplies == 0 ? NotificationPost::civilianSuppliesFound : NotificationPost::militarySuppliesFound;
    PostNotification(ComposeNotification(post, Lookup()), place);
}

void GameManager::SetNotificationNewItemSchematiLearned(Vec2 place, int itemID_schematicLearn)
{
    // A temporary Item is built from the id just to read its name key; it is gone when the method
    // returns.
    const Item schematic(itemID_schematicLearn);
    // The last argument is an item id here, although the parameter is called faceIndex. Item 12,
    // for example, is passed on as 12 and must not be read as survivor 12.
    PostNotification(ComposeNotification(NotificationPost::newItemSchematiLearned, Lookup(), Localized(schematic.name)), place,
                     itemID_schematicLearn);
}

namespace {
// A group is placed by its figure and a location by its map tile. Both return a copy, so a post
// gets the position at the moment of the call and does not follow a group that walks on.
Vec2 PlaceOf(const CharacterObject& group) { return group.figure.position; }
Vec2 PlaceOf(const Location& location) { return location.tileObject.transform.position; }
} // namespace

// The overloads from here on only swap the object for its position and call the Vec2 form of the
// same name, so a change to text or face belongs in that form and reaches both.
void GameManager::SetNotificationCharacterHasDied(const CharacterObject& g, const CharacterStats& c) { SetNotificationCharacterHasDied(PlaceOf(g), c); }
void GameManager::SetNotificationFoundNewItem(const CharacterObject& g) { SetNotificationFoundNewItem(PlaceOf(g)); }
void GameManager::SetNotificationNewLocationFound(const Location& l) { SetNotificationNewLocationFound(PlaceOf(l)); }
void GameManager::SetNotificationCarTurnedWreck(const CharacterObject& g) { SetNotificationCarTurnedWreck(PlaceOf(g)); }
void GameManager::SetNotificationConstructionComplete(const Location& l) { SetNotificationConstructionComplete(PlaceOf(l)); }
void GameManager::SetNotificationEncampmentRaided(const Location& l) { SetNotificationEncampmentRaided(PlaceOf(l)); }
void GameManager::SetNotificationCharacterGotMutation(const CharacterObject& g, const CharacterStats& c) { SetNotificationCharacterGotMutation(PlaceOf(g), c); }
void GameManager::SetNotificationIsFullyExplored(const CharacterObject& g) { SetNotificationIsFullyExplored(PlaceOf(g)); }
// AcceptNewSurvivor calls this with the last member of the group's list, after adding the
// newcomer, so the id is read from the stored record.
void GameManager::SetNotificationFoundNewSurvivor(const CharacterObject& g, const CharacterStats& c) { SetNotificationFoundNewSurvivor(PlaceOf(g), c); }
void GameManager::SetNotificationSurvivorIsStarving(const CharacterObject& g, const CharacterStats& c) { SetNotificationSurvivorIsStarving(PlaceOf(g), c); }
void GameManager::SetNotificationSurvivorIsLowHealth(const CharacterObject& g, const CharacterStats& c) { SetNotificationSurvivorIsLowHealth(PlaceOf(g), c); }
void GameManager::SetNotificationSurvivorIsHighRadLevel(const CharacterObject& g, const CharacterStats& c) { SetNotificationSurvivorIsHighRadLevel(PlaceOf(g), c); }
void GameManager::SetNotificationItemThatWasCraft(const Location& l, const Item& item) { SetNotificationItemThatWasCraft(PlaceOf(l), item); }
void GameManager::SetNotificationSuppliesFound(const Location& l, int typeOfSupplies) { SetNotificationSuppliesFound(PlaceOf(l), typeOfSupplies); }
void GameManager::SetNotificationNewItemSchematiLearned(const CharacterObject& g, int itemId) { SetNotificationNewItemSchematiLearned(PlaceOf(g), itemId); }

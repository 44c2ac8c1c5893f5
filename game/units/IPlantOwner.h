#pragma once
// The owner of vines (the plant door boss and the vine elite): each grown segment adds one hit
// point to it, each killed one takes one away; it tells its own segments from other pieces.
namespace GameLogic {

class PlantTentacle;
class StuffingBase;

class IPlantOwner {
public:
    virtual ~IPlantOwner() = default;
    virtual void UpdateHP() = 0;
    virtual void OnChildCreated(PlantTentacle* child) = 0;
    virtual void OnChildBeKill(PlantTentacle* child) = 0;
    virtual bool HasChild(const StuffingBase* child) const = 0;
    // The owner as a piece (its cell, its life, its run record).
    virtual StuffingBase* AsPiece() = 0;
};

// Counts a hit dealt by `owner` or by something it launched on its run record (hits, and
// heroHits when the target is the hero). Nothing for an owner that is not an enemy.
void CountEnemyHit(StuffingBase* owner, const StuffingBase* target);

}  // namespace GameLogic

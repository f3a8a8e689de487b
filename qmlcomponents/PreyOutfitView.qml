import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0

// A prey creature drawn from a render info or a grid entry: its outfit id,
// colours and add-ons, fitted and centred.
AppearanceInstanceRenderer {
    id: view

    property QtObject source: null
    property bool smooth: false

    center: true
    shrinkToFit: true
    smoothTextureFiltering: smooth
    appearanceInstances: [
        OutfitAppearanceInstance {
            typeid: view.source ? view.source.monsterOutfitId : 0
            headColor: view.source ? view.source.monsterHeadColor : "black"
            torsoColor: view.source ? view.source.monsterTorsoColor : "black"
            legsColor: view.source ? view.source.monsterLegsColor : "black"
            detailColor: view.source ? view.source.monsterDetailColor : "black"
            firstAddOn: view.source ? view.source.monsterFirstAddOn : false
            secondAddOn: view.source ? view.source.monsterSecondAddOn : false
        }
    ]
}

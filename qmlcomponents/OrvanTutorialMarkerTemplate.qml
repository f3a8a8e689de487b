import com.quenmar.qmlcomponents 1.0

// A tutorial marker over one map field; its controller sets the id, the
// place and the size.
OrvanTutorialMarker {
    objectName: "tutorialMarker"
}

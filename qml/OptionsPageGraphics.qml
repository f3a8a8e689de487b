import QtQuick 2.15

// The options of the graphics category; the page object holds the edited copy.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null

    Column {
        spacing: 6
        width: parent.width
        OptionsComboBox { page: page; option: "rendererIndex"; listOption: "rendererListModel"; label: qsTrId("optionsmenu_graphics_renderer_index") }
        OptionsNote { text: page ? page.tooltipTextDisabledRenderers : "" }
        OptionsCheck { page: page; option: "borderlessWindow"; label: qsTrId("optionsmenu_graphics_borderless_window") }
        OptionsComboBox { page: page; option: "antialiasingModeIndex"; listOption: "antialiasingModeListModel"; label: qsTrId("optionsmenu_graphics_antialiasing_mode_index") }
        OptionsCheck { page: page; option: "scaleOnlyByEvenMultiples"; label: qsTrId("optionsmenu_graphics_scale_only_by_even_multiples") }
        OptionsCheck { page: page; option: "noFpsLimitEnabled"; label: qsTrId("optionsmenu_graphics_no_fps_limit_enabled") }
        OptionsSlider { page: page; option: "fpsLimit"; label: qsTrId("optionsmenu_graphics_fps_limit"); from: 10; to: 500 }
        OptionsCheck { page: page; option: "vSync"; label: qsTrId("optionsmenu_graphics_v_sync") }
        OptionsNote { visible: page ? page.rendererLimitationsActive : false; text: qsTrId("optionsmenu_graphics_software_limitations") }
    }
}

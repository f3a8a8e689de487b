import QtQuick 2.15

// The options of the graphics category; the page object holds the edited copy.
OptionsPageFrame {
    id: pageFrame

    property QtObject page: null

    Column {
        spacing: 6
        width: parent.width
        OptionsComboBox { page: pageFrame.page; option: "rendererIndex"; listOption: "rendererListModel"; label: qsTrId("optionsmenu_graphics_renderer_index") }
        OptionsNote { text: pageFrame.page ? pageFrame.page.tooltipTextDisabledRenderers : "" }
        OptionsCheck { page: pageFrame.page; option: "borderlessWindow"; label: qsTrId("optionsmenu_graphics_borderless_window") }
        OptionsComboBox { page: pageFrame.page; option: "antialiasingModeIndex"; listOption: "antialiasingModeListModel"; label: qsTrId("optionsmenu_graphics_antialiasing_mode_index") }
        OptionsCheck { page: pageFrame.page; option: "scaleOnlyByEvenMultiples"; label: qsTrId("optionsmenu_graphics_scale_only_by_even_multiples") }
        OptionsCheck { page: pageFrame.page; option: "noFpsLimitEnabled"; label: qsTrId("optionsmenu_graphics_no_fps_limit_enabled") }
        OptionsSlider { page: pageFrame.page; option: "fpsLimit"; label: qsTrId("optionsmenu_graphics_fps_limit"); from: 10; to: 500 }
        OptionsCheck { page: pageFrame.page; option: "vSync"; label: qsTrId("optionsmenu_graphics_v_sync") }
        OptionsNote { visible: pageFrame.page ? pageFrame.page.rendererLimitationsActive : false; text: qsTrId("optionsmenu_graphics_software_limitations") }
    }
}

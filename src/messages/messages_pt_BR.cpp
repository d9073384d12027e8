// Texts of the pt_BR locale: one table per English chunk, in the chunk's key
// order, laid over the English texts.  The help texts of this locale put their
// lines in the first column and end most of them with a blank; a few lines of
// the command help end with a tab.
#include "messages/LocaleTables.h"

// Chunk 1: help, wizard, progress, status and report lines.
static const MessageRow general[] = {
    // Command-line help.
    KW_TEXT("usage_header",
            "Uso: instalador [OPTIONS] Execute o Instalador Korvu sem opções para iniciá-lo como um assistente "
            "interativo. \n\n"),
    KW_TEXT("usage_download",
            " Opções de download: \n"
            "--source <URL ou caminho absoluto> \n"
            "Instala a partir da origem indicada: a URL de um espelho ou o caminho absoluto \n"
            "de um diretório que contém o arquivo \n"
            "products.inf3 de nível superior. \n"
            "Exemplos: \n"
            "--source https://updates.example.com/ \n"
            "--source /root/vellacore/ \n"
            "--source https://updates2.example.com/ \n"
            "--source C:\\Korvu\\mirror \n"
            "\n"
            "--target <dir> Diretório para armazenamento temporário de arquivos baixados. \n"
            "Exemplo: \n"
            "--target /root/vellacore/ \n"
            "\n"
            "--download-retry-count <number> \n"
            "Número máximo de novas tentativas de um download. \n\n"),
    KW_TEXT("usage_proxy",
            " Opções do servidor proxy: \n"
            "--proxy-host <host> Nome de domínio ou endereço IP do servidor proxy HTTP(S). \n"
            "\n"
            "--proxy-port <port> Número da porta do servidor proxy. \n"
            "\n"
            "--proxy-user <user> Configura o nome de usuário para autorização no servidor proxy. \n"
            "\n"
            "--proxy-password <password> \n"
            "Configura a senha para autorização no servidor proxy. \n\n"),
    KW_TEXT("usage_selectors",
            " Opções para selecionar um produto e a sua versão: \n"
            "--select-product-id <product id> \n"
            "Seleciona o produto pelo seu ID. Execute o Instalador com --show-all-releases para ver a \n"
            "lista de IDs de produto. Essa opção depende da ordem: ela deve vir antes de \n"
            "--select-release-id, --select-release-latest ou --select-release-current. \n"
            "\n"
            "--select-release-id <release id>\t\n"
            "Seleciona a versão do produto pelo seu ID de liberação. \n"
            "\n"
            "--select-release-latest \n"
            "Seleciona a versão mais recente do produto disponível para este sistema operacional \n"
            "dentro dos níveis de liberação selecionados. \n"
            "\n"
            "--select-release-current \n"
            "Seleciona a versão do produto que está instalada. \n"
            "\n"
            "--tier <tiers> Mostra e seleciona somente as versões dos níveis de liberação indicados, \n"
            "separados por vírgulas. \n"
            "Exemplo: \n"
            "--tier stable,release,testing \n"
            "\n"
            "--all-versions Não filtra as versões por nível de liberação. Desde a versão 3.11 do \n"
            "Instalador Korvu, cada versão de produto pertence a um ou mais níveis de liberação. Por padrão, \n"
            "somente as versões mais recentes dos níveis \"stable,release,current\" e a versão instalada \n"
            "são mostradas. \n\n"),
    KW_TEXT("usage_install",
            " Opções de instalação de produtos e componentes: \n"
            "--installation-type <type name> \n"
            "Instala um conjunto predefinido de componentes. Use-a somente na primeira instalação de um produto. \n"
            "Exemplos: \n"
            "--select-product-id korvu --select-release-latest --installation-type Typical \n"
            "--select-product-id korvu --select-release-latest --tier stable --installation-type Full \n"
            "\n"
            "--install-component <component id> \n"
            "Instalar o componente indicado. Use-a na primeira instalação de um produto com todos os \n"
            "componentes que você listar, ou para adicionar componentes a um produto instalado. \n"
            "Exemplos: \n"
            "Instalar o Korvu 12.5.30 com os componentes panel, phpgroup e web-hosting: \n"
            "--select-release-id KORVU_12_5_30 \n"
            "--install-component panel \n"
            "--install-component phpgroup \n"
            "--install-component web-hosting \n"
            "Adicionar o componente java ao Korvu instalado: \n"
            "--select-product-id korvu --select-release-current \n"
            "--install-component java \n"
            "\n"
            "--set-option <setting_name>=<setting_value> \n"
            "Altera uma configuração de um componente. Execute o instalador com --show-options para ver \n"
            "as configurações disponíveis. \n\n"),
    KW_TEXT("usage_remove",
            " Opções de remoção de produtos e componentes: \n"
            "--remove-component <component id> \n"
            "Remove o componente indicado. \n"
            "Exemplos: \n"
            "Remover o componente horde: \n"
            "--select-product-id korvu --select-release-current --remove-component horde \n"
            "Substituir qmail por postfix: \n"
            "--select-product-id korvu --select-release-current --remove-component qmail --install-component postfix \n"
            "\n"
            "--remove-everything Remove todos os componentes da versão selecionada, o que desinstala o produto. \n"
            "Exemplo: \n"
            "--select-product-id korvu --select-release-current --remove-everything \n\n"),
    KW_TEXT("usage_upgrade",
            " Opções para atualização e upgrading um produto: \n"
            "--upgrade-installed-components \n"
            "Atualiza ou faz o upgrade dos componentes instalados da versão de produto \n"
            "selecionada. \n"
            "Exemplos: \n"
            "Instalar as atualizações mais recentes da versão instalada: \n"
            "--select-product-id korvu --select-release-current \n"
            "--upgrade-installed-components \n"
            "Fazer upgrade para o Korvu 12.5.30: \n"
            "--select-release-id KORVU_12_5_30\t\n"
            "--upgrade-installed-components \n"
            "\n"
            "--reinstall-patch Força a reinstalação da correção dos produtos selecionados \n"
            "durante a sua atualização. \n"
            "Exemplo: \n"
            "--select-product-id korvu --select-release-current \n"
            "--upgrade-installed-components --reinstall-patch \n\n"),
    KW_TEXT("usage_no_warn",
            " Opções para suprimir advertências: \n"
            "--no-space-check Instalar mesmo quando não houver espaço livre em disco suficiente. \n"
            "\n"
            "--skip-components-check\tNão execute os scripts de validação do ambiente, incluindo a verificação \n"
            "anterior à atualização. Use-a no modo não assistido. \n\n"),
    KW_TEXT("usage_list",
            " Opções para listar as entidades disponíveis na origem da instalação: \n"
            "--show-releases\tMostre as versões do produto disponíveis para este sistema operacional: \n"
            "os seus IDs de liberação, descrições e níveis. A primeira coluna é um ID de produto para \n"
            "--select-product-id, a segunda é um ID de liberação para --select-release-id, e os níveis \n"
            "servem para --tier. \n"
            "\n"
            "--show-all-releases Mostra todas as versões de produto da origem da instalação, no mesmo formato. \n"
            "\n"
            "--show-os-list Mostre os sistemas operacionais suportados pela origem da instalação. \n"
            "\n"
            "--show-installation-types \n"
            "Mostra os tipos de instalação da versão de produto selecionada. \n"
            "\n"
            "--show-components Mostre os nomes, o status de instalação e as descrições dos componentes. \n"
            "Use esses nomes com --install-component e --remove-component. \n"
            "\n"
            "--show-options Use somente junto com --show-components: mostra as configurações de \n"
            "instalação dos componentes. \n"
            "\n"
            "--show-packages Não executa a operação. Em vez disso, mostra os pacotes que seriam \n"
            "instalados, atualizados ou removidos, marcados com [I], [U] e [R] respectivamente. \n\n"),
    KW_TEXT("usage_automation",
            " Opções de interação com outros softwares e de automação de atualizações: \n"
            "--enable-xml-output\tFormate toda a saída como XML. Neste modo, o código de saída é sempre zero \n"
            "e todos os erros são informados dentro do XML. \n"
            "\n"
            "--query-status Informe se o Instalador Korvu está ativo: enquanto ele está funcionando, a resposta \n"
            "começa com \"BUSY:\" (status XML \"query_busy\"), e o código de saída é 0 em ambos os casos. \n"
            "\n"
            "--check-updates Mostre as versões para as quais a versão instalada pode ser atualizada ou \n"
            "receber upgrade. \n"
            "Exemplo: \n"
            "--select-product-id korvu --check-updates \n"
            "\n"
            "--no-daemon Executa a instalação em primeiro plano. \n\n"),
    KW_TEXT("usage_web",
            " Opções da interface web: \n"
            "--web-interface Abre o assistente de instalação baseado na web em um navegador. \n"
            "\n"
            "--ssl-cert <file.pem> \n"
            "Protege as conexões com o certificado do arquivo \n"
            "indicado. \n"
            "\n"
            "--without-ssl Não protege as conexões com o assistente baseado na web. \n\n"),
    KW_TEXT("usage_override",
            " Opções para substituir o ambiente do sistema operacional detectado: "
            "--override-os-name <arg> Substitui o nome do sistema operacional detectado. "
            "--override-os-vendor <arg> Substitui o fornecedor do sistema operacional detectado. "
            "--override-os-version <arg> Substitui a versão do sistema operacional detectado. "
            "--override-os-arch <arg> Substitui a arquitetura do sistema operacional detectado. "
            "--override-environment <arg> Substituir o ambiente detectado. Valores possíveis: 'dedicated' e 'qv'. "
            "\n\n"),
    KW_TEXT("usage_console",
            " \n"
            " Opções da interface de usuário do console interativo: \n"
            "--no-clear Não limpa a tela ao passar de uma página do assistente para outra. \n\n"),
    KW_TEXT("usage_feedback",
            " Opções de controle do feedback: \n"
            "--enable-feedback Inicia o envio automático de relatórios sobre problemas \n"
            "que ocorrerem durante a instalação, o upgrade e o uso do \n"
            "produto. Aplica-se a todas as operações seguintes. \n"
            "\n"
            "--disable-feedback Interrompe o envio automático de relatórios sobre problemas \n"
            "que ocorrerem durante a instalação, o upgrade e o uso do \n"
            "produto. Aplica-se a todas as operações seguintes. \n\n"),
    KW_TEXT("usage_logging",
            " Opções de controle do registro: \n"
            "--notify-email <email> \n"
            "Endereço de e-mail para o qual enviar os relatórios depois que o Instalador Korvu \n"
            "concluir uma tarefa. \n"
            "\n"
            "--truncate-log Limpar o arquivo de registro a cada inicialização do Instalador Korvu. \n"
            "\n"
            "--separate-log Usa um novo arquivo de registro a cada inicialização do Instalador Korvu. \n"
            "\n"
            "--debug Maximiza o detalhamento do arquivo de registro. \n\n"),
    KW_TEXT("usage_help",
            " Opções para obter informações sobre o Instalador Korvu: \n"
            "--version Mostra a versão do Instalador Korvu. \n"
            "\n"
            "--usage, \n"
            "--help, \n"
            "--help-options Mostra esta página de ajuda. \n\n"),
    KW_TEXT("usage_obsolete",
            " Opções obsoletas: \n"
            "--disable-korvu-sys-updates\tNão use as atualizações do sistema operacional fornecidas com os \n"
            "produtos. \n"
            "\n"
            "--install-everything \n"
            "Instalar todos os componentes da versão selecionada. Use \n"
            "'--installation-type Full' em vez disso quando o produto tiver \n"
            "esse tipo. \n"
            "\n"
            "--mirror-os <id> Espelha os pacotes do sistema operacional indicado. Para \n"
            "configurar um espelho, use a ferramenta descrita em: \n"
            "https://kb.example.com/korvu/mirror-setup \n"
            "\n"
            "--add-source <type,priority,url[,username,environment variable with password]> \n"
            "Adicione uma origem de pacotes do tipo repodata ou directory. \n"
            "Obsoleta: configure o gerenciador de pacotes do sistema em vez disso. \n"
            "\n"
            "--show-additional-source-types \n"
            "Mostra os tipos de origens de pacotes adicionais. \n"
            "\n"
            "--show-additional-sources \n"
            "Mostrar as origens de pacotes adicionais. \n"
            "\n"
            "--disable-major-updates \n"
            "Instala somente patches no modo em lote. Desativada por padrão. Não \n"
            "recomendada. \n"
            "\n"
            "--allow-kernel-install \n"
            "Permitir as atualizações do kernel, que não são feitas por padrão. Um \n"
            "novo kernel é instalado ao lado do antigo. \n"
            "\n"
            "--install-system-only \n"
            "Instala somente os pacotes do sistema de que o produto precisa. \n"
            "Nas versões modernas do produto, os pacotes do produto também são \n"
            "sempre instalados. \n\n"),
    KW_TEXT("usage_end",
            "Consulte 'installer help' para obter informações sobre a interface baseada em comandos. \n"
            "Se este comando falhar, baixe a versão mais recente do Instalador Korvu em \n"
            "https://www.example.com/downloads/installer/ \n"),
    KW_TEXT("usage_commands",
            "Uso: instalador COMMAND [OPTIONS]\t\n"
            "\t\n"
            "Instalar, atualizar ou fazer o upgrade do Korvu.\t\n"
            "Se nenhum comando for especificado, o Instalador Korvu será iniciado no modo interativo.\t\n"
            "\t\n"
            "Comandos:\t\n"
            "list Mostrar produtos, versões, componentes ou predefinições disponíveis\t\n"
            "list-all Mostrar todos os produtos e versões\t\n"
            "install Instalar um produto\t\n"
            "update Atualizar um produto instalado\t\n"
            "add Adicionar componentes a um produto instalado\t\n"
            "remove Remover componentes de um produto instalado\t\n"
            "upgrade Fazer o upgrade de um produto instalado\t\n"
            "version Mostrar informações sobre a versão do Instalador Korvu\t\n"
            "help Mostrar a ajuda de um comando ou listar todos os comandos\t\n"
            "\t\n"
            "Consulte 'installer help COMMAND' para obter mais informações sobre um comando.\t\n"
            "Consulte 'installer --help-options' para a interface estendida baseada em opções. \n"),
    KW_TEXT("usage_cmd_prefix", "Uso: instalador "),
    KW_TEXT("usage_cmd_version", "Mostrar informações sobre a versão do Instalador Korvu."),
    KW_TEXT("usage_cmd_help", "Mostrar a ajuda de um comando ou listar todos os comandos."),
    KW_TEXT("usage_cmd_list_all", "Listar todos os produtos e versões disponíveis na origem da instalação."),
    KW_TEXT("usage_cmd_list",
            "Listar as entidades disponíveis para o sistema operacional atual: produtos, versões, componentes ou "
            "predefinições."),
    KW_TEXT("usage_cmd_list_tail",
            "Exemplos: \n"
            "Listar os produtos disponíveis: \n"
            "list\t\n"
            "Listar as versões mais recentes do Korvu disponíveis com os níveis padrão: \n"
            "list %1%\t\n"
            "Listar todas as versões do Korvu disponíveis: \n"
            "list %1% all \n"
            "Listar a versão de pré-visualização mais recente do Korvu (com o nível 'testing'): \n"
            "list %1% testing \n"
            "Listar os componentes do Korvu %2% (selecionado pelo ID e pela versão do produto): \n"
            "list %1% %2% \n"
            "Listar as predefinições de instalação do Korvu %2% (selecionado pelo ID de liberação): \n"
            "list %3% --presets\n"),
    KW_TEXT("usage_cmd_install", "Instalar um produto usando um conjunto específico de componentes."),
    KW_TEXT("usage_cmd_install_tail",
            "Exemplos: \n"
            "Instalar o conjunto recomendado de componentes da versão mais recente do Korvu \n"
            "disponível para todos: \n"
            "install\t\n"
            "Instalar a versão de pré-visualização mais recente do Korvu: \n"
            "install testing\t\n"
            "Instalar o Korvu %2% (selecionado pela versão): \n"
            "install %1% %2% \n"
            "Instalar o conjunto completo de componentes do Korvu sem o suporte a Java e o webmail Horde \n"
            "(versão selecionada pelo ID): \n"
            "install %3% --preset Full --without java horde \n"),
    KW_TEXT("usage_cmd_upgrade", "Fazer o upgrade de um produto instalado."),
    KW_TEXT("usage_cmd_upgrade_tail",
            "Exemplos: \n"
            "Fazer upgrade para o Korvu %2% (selecionado por ID ou versão do produto): \n"
            "upgrade %1% %2%\t\n"
            "Fazer upgrade para o Korvu %2% (selecionado pelo ID de liberação): \n"
            "upgrade %3%\t\n"
            "Fazer o upgrade da versão Korvu estável mais recente: \n"
            "upgrade %1% stable\n"),
    KW_TEXT("usage_cmd_update", "Atualizar um produto instalado e aplicar a versão mais recente do patch."),
    KW_TEXT("usage_cmd_update_tail",
            "Exemplos: \n"
            "Instalar as atualizações mais recentes disponíveis para todos os produtos instalados: \n"
            "update\t\n"
            "Atualizar a instalação do Korvu e aplicar a versão mais recente do patch: \n"
            "update %1%\t\n"
            "Atualizar o Korvu e reinstalar a versão mais recente do patch: \n"
            "update %1% --repatch \n"
            "Instalar somente as atualizações do Korvu, sem atualizar outros serviços gerenciados pelo Korvu \n"
            "se possível (válido somente para o produto '%1%'): \n"
            "update --panel-only\n"),
    KW_TEXT("usage_cmd_add", "Adicionar componentes a um produto instalado."),
    KW_TEXT("usage_cmd_remove", "Remover componentes de um produto instalado."),
    KW_TEXT("usage_cmd_add_remove_tail",
            "O PRODUTO deve ser especificado, a menos que haja somente um produto instalado. \n"),
    KW_TEXT("usage_selector",
            "Cada SELETOR é um dos seguintes: \n"
            "ID do produto, por exemplo '%1%' \n"
            "nível de liberação, por exemplo 'stable' ou 'all' para nenhum filtro de nível \n"
            "versão de liberação, por exemplo '%2%' \n"
            "ID de liberação, por exemplo '%3%' \n"
            " \n"
            "Use o comando 'list' para verificar quais seletores são válidos.\n"),
    KW_TEXT("usage_components",
            "As opções que aceitam COMPONENTES admitem vários valores. \n"
            "Todos os exemplos de uso a seguir são válidos: \n"
            "--components postfix --components dovecot \n"
            "--components postfix dovecot \n"
            "--components postfix,dovecot \n"),
    KW_TEXT("usage_product",
            "PRODUTO é um seletor de ID de produto, por exemplo '%1%'. \n"
            "Use o comando 'list' para verificar quais IDs de produto são válidos. \n"),
    KW_TEXT("usage_verbose",
            "Para ver a lista completa de opções disponíveis, adicione '--verbose' ou '-v' à linha de comando."),
    KW_TEXT("usage_hdr_command_opts", "Opções do comando"),
    KW_TEXT("usage_hdr_general_opts", "Opções gerais"),
    KW_TEXT("usage_hdr_download_opts", "Opções de download"),
    KW_TEXT("usage_hdr_proxy_opts", "Opções de proxy"),
    KW_TEXT("usage_hdr_patch_opts", "Corrigindo opções"),
    KW_TEXT("usage_hdr_skip_opts", "Opções para desativar aspectos de comportamento"),
    KW_TEXT("usage_hdr_env_opts", "Opções para substituir o ambiente do sistema operacional detectado"),
    KW_TEXT("usage_opt_source",
            "Origem da instalação: a URL de um espelho ou o caminho absoluto de um diretório que contém o arquivo "
            "products.inf3 de nível superior."),
    KW_TEXT("usage_opt_target", "Diretório para armazenar os arquivos temporários baixados."),
    KW_TEXT("usage_opt_tries", "Número máximo de novas tentativas para as operações de download."),
    KW_TEXT("usage_opt_ext", "URL do endpoint do catálogo de extensões do Korvu."),
    KW_TEXT("usage_opt_proxy_host", "Nome de domínio ou endereço IP do servidor proxy HTTP(S)."),
    KW_TEXT("usage_opt_proxy_port", "Número da porta do servidor proxy."),
    KW_TEXT("usage_opt_proxy_user", "Nome de usuário do servidor proxy."),
    KW_TEXT("usage_opt_proxy_pass", "Senha do usuário do servidor proxy."),
    KW_TEXT("usage_opt_repatch", "Forçar a reaplicação da versão mais recente do patch."),
    KW_TEXT("usage_opt_skip_patch", "Não aplicar o patch."),
    KW_TEXT("usage_opt_skip_examine", "Não executar os scripts de validação do ambiente e do estado do produto."),
    KW_TEXT("usage_opt_skip_gpg", "Não verificar as assinaturas GPG dos pacotes."),
    KW_TEXT("usage_opt_skip_cleanup", "Não limpar os repositórios de pacotes ao sair."),
    KW_TEXT("usage_opt_no_self_upgrade", "Não permitir que o Instalador Korvu faça autoupgrade ou autodowngrade."),
    KW_TEXT("usage_opt_help", "Mostrar esta mensagem de ajuda."),
    KW_TEXT("usage_opt_xml",
            "Formatar a saída como XML. Neste modo, o código de saída é sempre zero e todos os erros são "
            "informados como parte do XML."),
    KW_TEXT("usage_opt_debug", "Maximiza o detalhamento do arquivo de registro."),
    KW_TEXT("usage_opt_truncate_log", "Limpar o arquivo de registro a cada inicialização do Instalador Korvu."),
    KW_TEXT("usage_opt_separate_log", "Usar um novo arquivo de registro a cada inicialização do Instalador Korvu."),
    KW_TEXT("usage_opt_email", "Endereço de e-mail para o qual enviar o relatório quando o Instalador Korvu terminar."),
    KW_TEXT("usage_opt_verbose", "Tornar a mensagem de ajuda mais detalhada."),
    KW_TEXT("usage_opt_completion",
            "Mostrar a lista de opções em formato legível por máquina em vez da mensagem de ajuda de um comando."),
    KW_TEXT("usage_opt_override_os_name", "Substitui o nome do sistema operacional detectado."),
    KW_TEXT("usage_opt_override_os_vendor", "Substitui o fornecedor do sistema operacional detectado."),
    KW_TEXT("usage_opt_override_os_version", "Substitui a versão do sistema operacional detectado."),
    KW_TEXT("usage_opt_override_os_arch", "Substitui a arquitetura do sistema operacional detectado."),
    KW_TEXT("usage_opt_override_env", "Substituir o ambiente detectado (valores possíveis: 'dedicated', 'qv')."),
    KW_TEXT("usage_opt_list_presets", "Mostrar os nomes predefinidos de instalação disponíveis."),
    KW_TEXT("usage_opt_list_components", "Mostrar os componentes disponíveis e o seu status de instalação."),
    KW_TEXT("usage_opt_list_options", "Mostrar as configurações de instalação disponíveis para cada componente."),
    KW_TEXT("usage_opt_dry_run",
            "Não executar realmente a operação. Em vez disso, mostrar os pacotes que serão instalados, "
            "atualizados ou removidos, marcados com [I], [U] e [R] respectivamente."),
    KW_TEXT("usage_opt_install_preset",
            "Instalar um conjunto predefinido de componentes. Use o comando 'list' com a opção '--presets' para "
            "verificar as predefinições disponíveis."),
    KW_TEXT("usage_opt_install_with", "Adicionar componentes à predefinição selecionada."),
    KW_TEXT("usage_opt_install_without", "Subtrair componentes da predefinição selecionada."),
    KW_TEXT("usage_opt_install_components", "Instalar os componentes especificados."),
    KW_TEXT("usage_opt_install_options",
            "Alterar as configurações dos componentes do produto. Use o comando 'list' com a opção '--options' "
            "para verificar as configurações disponíveis."),
    KW_TEXT("usage_opt_update_panel_only",
            "Atualizar somente os pacotes Korvu, sem atualizar os serviços de terceiros se possível."),
    KW_TEXT("usage_opt_addremove_components", "Adicionar ou remover os componentes especificados."),

    // Text-mode wizard.
    KW_TEXT("question_continue", "Deseja continuar?"),
    KW_TEXT("wizard_current_settings", "Configurações atuais:"),
    KW_TEXT("wizard_no_item_num", "Não há nenhum item com este número na lista."),
    KW_TEXT("wizard_no_such_file", "Não existe esse arquivo ou diretório"),
    KW_TEXT("yesno_retry", "Digite Y para sim ou N para não."),
    KW_TEXT("message_press_enter", "(pressione Enter para continuar)"),
    KW_TEXT("message_enter_url", "Inserir a URL: "),
    KW_TEXT("kernel_in_install_list", "A instalação do novo kernel é necessária. \n"),
    KW_TEXT("kernel_update_question",
            "Deseja instalar o novo kernel do sistema?\n"
            "Você precisará reiniciar o sistema depois da instalação do novo kernel."),
    KW_TEXT("wizard_legend_header", "Ações disponíveis:"),
    KW_TEXT("wizard_legend_f_forward", "(F) Avançar"),
    KW_TEXT("wizard_legend_b_back", "(B) Desfazer"),
    KW_TEXT("wizard_legend_q_quit", "(Q) Cancelar instalação"),
    KW_TEXT("wizard_legend_s_advanced_settings", "(S) Mostrar configurações avançadas"),
    KW_TEXT("wizard_legend_a_select_all", "(A) Selecionar tudo"),
    KW_TEXT("wizard_legend_d_deselect_all", "(D) Desmarcar tudo"),
    KW_TEXT("wizard_legend_f_forward_specify_params", "(F) Avançar e especificar os parâmetros de todos os componentes"),
    KW_TEXT("wizard_legend_f_forward_skip_params", "(F) Avançar e pular a especificação dos parâmetros"),
    KW_TEXT("wizard_legend_u_specify_undefined_params", "(U) Avançar e especificar somente os parâmetros não definidos"),
    KW_TEXT("wizard_legend_r_redefine_params_all", "(R) Redefinir os parâmetros de todos os componentes"),
    KW_TEXT("wizard_legend_r_redefine_params_one", "(R) Redefinir os valores que acabei de inserir"),
    KW_TEXT("wizard_legend_s_show_packages", "(S) Mostrar a lista de pacotes"),
    KW_TEXT("wizard_prompt_action", "Selecione uma ação"),
    KW_TEXT("wizard_prompt_action_retry", "Digite um dos caracteres da legenda acima."),
    KW_TEXT("wizard_prompt_action_or_number", "Selecione uma ação ou um número"),
    KW_TEXT("wizard_prompt_action_or_number_retry", "Digite um número ou o caractere de uma ação da legenda acima."),
    KW_TEXT("wizard_prompt_number", "Selecione um número."),
    KW_TEXT("wizard_prompt_number_retry", "Digite um número da lista acima para selecionar um item."),
    KW_TEXT("hello_page_hdr",
            "O assistente de instalação e atualização do Korvu irá orientá-lo durante\n"
            "o processo de instalação ou atualização."),
    KW_TEXT("hello_page_body",
            "------ IMPORTANTE ------ \n"
            " \n"
            "* Uma nova instalação de produtos deve ser feita somente em servidores limpos. \n"
            " \n"
            "* Faça o backup dos seus dados antes de atualizar o Korvu. \n"
            " \n"
            "* Ao usar este assistente, você concorda com os termos e condições publicados em \n"
            "https://www.example.com/legal/terms e com o Contrato de Licença do Usuário Final do Korvu. \n"),
    KW_TEXT("source_product_source", " Instalar produtos de: "),
    KW_TEXT("source_target_dir", " Armazenar os arquivos baixados em: "),
    KW_TEXT("source_from_korvu", "atualizações do servidor oficial Korvu"),
    KW_TEXT("source_from_network", "outro site da rede"),
    KW_TEXT("source_from_local", "mídia local"),
    KW_TEXT("proxy_no_proxy", " Não usar proxy."),
    KW_TEXT("proxy_proxy_host", " Use o proxy em (host:port) "),
    KW_TEXT("proxy_no_auth", " Não use a autenticação do proxy."),
    KW_TEXT("proxy_auth", " Autenticar no proxy como usuário "),
    KW_TEXT("settings_download_retries", " Número máximo de novas tentativas durante o download: "),
    KW_TEXT("settings_page_hdr", "Configurações Avançadas"),
    KW_TEXT("settings_page_body",
            "Você pode definir a localização dos pacotes do produto, o diretório dos arquivos baixados, \n"
            "o servidor proxy e as configurações de download na linha de comando ou no arquivo de configuração: \n"
            " \n"
            "Linha de comando | Arquivo de configuração | Resumo \n"
            "--source <URL or path> | SOURCE = <URL or path> | origem da instalação \n"
            "--target <dir> | TARGET = <dir> | diretório de downloads \n"
            "--proxy-host <host> | PROXY_HOST = <host> | domínio ou IP do proxy \n"
            "--proxy-port <port> | PROXY_PORT = <port> | número da porta do proxy \n"
            "--proxy-user <user> | PROXY_USER = <user> | usuário do proxy \n"
            "--proxy-password <pass> | PROXY_PASSWORD = <pass> | senha do usuário do proxy \n"
            "--download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | máximo de novas tentativas de download \n"
            " \n"
            "Para alterar as configurações, reinicie o instalador com as novas configurações. \n"
            "As opções da linha de comando estão descritas na página mostrada por '--help-options'. \n"),
    KW_TEXT("settings_page_cfg", "Localização do arquivo de configuração do instalador: "),
    KW_TEXT("question_show_settings",
            "Isso pode ter sido causado por um problema com a origem da instalação, com a sua conexão ou com as "
            "configurações do instalador.\n"
            "O instalador será encerrado devido a um erro irrecuperável.\n"
            "Deseja ver as configurações atuais do instalador e como alterá-las?"),
    KW_TEXT("releases_page_hdr", "Selecione os produtos a instalar e as suas versões"),
    KW_TEXT("releases_page_body", "As seguintes versões de produto estão disponíveis:"),
    KW_TEXT("releases_no_avail",
            "A instalação não irá continuar porque o seu sistema operacional %s não é suportado.\n\n"
            "Consultar as notas de lançamento do Korvu para a lista completa de sistemas operacionais suportados.\n"),
    KW_TEXT("releases_no_selected", "Nenhuma versão de produto foi selecionada."),
    KW_TEXT("releases_upgrade_request1", "Você tem a versão do produto "),
    KW_TEXT("releases_upgrade_request2",
            " instalada.\n"
            "Deseja substituí-la?"),
    KW_TEXT("insttypes_page_hdr", "Selecione o tipo de instalação"),
    KW_TEXT("insttypes_page_hdr1", "Selecione o tipo de instalação para %s"),
    KW_TEXT("insttypes_page_body", "Tipos de instalação do produto:"),
    KW_TEXT("components_page_hdr", "Lista de componentes primários"),
    KW_TEXT("components_page_hdr1", "Lista de componentes principais para "),
    KW_TEXT("components_page_body1", "Mostrar os componentes do produto:"),
    KW_TEXT("components_page_body2", "Selecione os componentes de %s que deseja instalar."),
    KW_TEXT("components_page_body3", "Selecionar os componentes que deseja instalar."),
    KW_TEXT("components_page_num_selected", "%s de %s componentes selecionados"),
    KW_TEXT("components_page_bottom_toggle_components",
            "Insira um número para alternar o componente respectivo."),
    KW_TEXT("components_page_bottom_toggle_groups",
            "Insira um número para alternar o componente respectivo ou ver o grupo (marcado com <+>)."),
    KW_TEXT("components_toggle_also", "Para alternar o estado deste componente você também precisa"),
    KW_TEXT("components_install_also", "instalar ou atualizar os seguintes componentes: "),
    KW_TEXT("components_remove_also", "remover os seguintes componentes: "),
    KW_TEXT("components_unmark_also", "desmarcar os seguintes componentes: "),
    KW_TEXT("components_install_remove_them", "Deseja fazer isso?"),
    KW_TEXT("components_atleast_one", "Para continuar, você deve selecionar pelo menos um componente."),
    KW_TEXT("components_deny_implicit_remove",
            "Para remover este componente, você precisa primeiro remover os componentes que não podem ser "
            "removidos implicitamente: "),
    KW_TEXT("need_also_message",
            "Os componentes selecionados exigirão a instalação de pacotes dos seguintes componentes: \n"),
    KW_TEXT("need_also_remove_message",
            "Os componentes selecionados exigirão a remoção de pacotes dos seguintes componentes: \n"),
    KW_TEXT("options_page_hdr", "Especificação dos Parâmetros dos Componentes"),
    KW_TEXT("options_page_body1",
            " componentes selecionados para instalação exigem que você especifique certas definições.\n"),
    KW_TEXT("options_page_body2", "Os parâmetros de %s componentes devem ser definidos.\n"),
    KW_TEXT("options_page_body3", "Agora você precisa definir cada parâmetro que lhe será solicitado.\n"),
    KW_TEXT("options_page_body4", "Os parâmetros de todos os componentes já foram definidos.\n"),
    KW_TEXT("options_page_body5",
            " \n"
            "Componente '%s': todos os parâmetros exigidos foram definidos. \n"),
    KW_TEXT("options_page_body6",
            "\n\n"
            "%s) Componente: %s\n\n"),
    KW_TEXT("options_select_all_IPs", "Usar todos os endereços IP"),
    KW_TEXT("packages_page_hdr", "Preparar Seu Sistema para Instalação do Produto"),
    KW_TEXT("packages_page_body_install",
            "Há %s pacotes exigidos para o funcionamento correto do produto que\n"
            "não foram encontrados no seu sistema. \n"),
    KW_TEXT("packages_page_body_upgrade",
            "Há %s pacotes que precisam ser atualizados\n"
            "para instalar o produto. \n"),
    KW_TEXT("packages_page_body_remove", "Há %s pacotes instalados que serão removidos. \n"),
    KW_TEXT("packages_install_kernel", "Advertência: um novo kernel do sistema precisa ser instalado."),
    KW_TEXT("packages_no_reqpackages",
            "Nenhum pacote adicional é exigido para a instalação dos componentes selecionados."),
    KW_TEXT("diskspace_page_hdr", "Determinando a quantidade de espaço livre em disco"),
    KW_TEXT("diskspace_page_required_in_dirs", "A seguinte quantidade de espaço em disco é exigida nos diretórios:\n"),
    KW_TEXT("diskspace_page_total_required", "Total exigido: %.2f Mb, disponível %.2f Mb.\n"),
    KW_TEXT("diskspace_page_need_free", "Você precisa liberar %.2f Mb.\n"),
    KW_TEXT("diskspace_page_dir_required", "%s: %.2f Mb.\n"),
    KW_TEXT("err_no_pagers", "Advertência: Não foi possível encontrar os utilitários 'less' nem 'more'."),
    KW_TEXT("select_item_number", "Para selecionar um item, digitar o número respectivo;"),
    KW_TEXT("retype_password", "Digitar a senha novamente: "),
    KW_TEXT("ask_customer_feedback",
            "Deseja ajudar a Korvu a criar produtos melhores enviando informações \n"
            "sobre os problemas ocorridos, incluindo os problemas de instalação e atualização?"),

    // Program name, progress, status and error reports.
    KW_TEXT("Kitwright", "Instalador do Korvu"),
    KW_TEXT("download_file", "Baixando arquivo "),
    KW_TEXT("download_total_progress", "(%s de %s) "),
    KW_TEXT("download_retry_progress", " (tentativa %s de %s)"),
    KW_TEXT("download_completed", "concluído."),
    KW_TEXT("download_done", "foi concluído."),
    KW_TEXT("download_retry", "%s. Nova tentativa em %s segundo(s)..."),
    KW_TEXT("download_all_done", "Todos os arquivos foram baixados."),
    KW_TEXT("mu_patching_file", "Corrigindo arquivo "),
    KW_TEXT("mu_executing", "Executando "),
    KW_TEXT("mu_total_progress", "(%s de %s) "),
    KW_TEXT("mu_all_done", "Todos os patches foram aplicados."),
    KW_TEXT("progress_stage_init", "O Instalador Korvu foi iniciado"),
    KW_TEXT("progress_stage_prep", "Preparando o sistema"),
    KW_TEXT("progress_stage_resolv", "Resolvendo o pacote"),
    KW_TEXT("progress_stage_download", "Efetuando o download dos pacotes"),
    KW_TEXT("process_update_yum", "Tentando atualizar o utilitário Yum..."),
    KW_TEXT("process_clean_space", "Removendo os arquivos temporários..."),
    KW_TEXT("process_install_patches", "Instalando as correções..."),
    KW_TEXT("process_patches_installed", "As correções foram instaladas com sucesso."),
    KW_TEXT("process_done", "feito"),
    KW_TEXT("process_failed", "falhou"),
    KW_TEXT("process_collecting_error_details", "Coletando os detalhes do erro no arquivo de registro..."),
    KW_TEXT("dpkg_register_new_arch", "Registrando o suporte à arquitetura %s"),
    KW_TEXT("process_apt_get_update", "Sincronizando os arquivos de índice de pacotes do Debian APT..."),
    KW_TEXT("process_configure_zypper_sources", "Configurando as fontes zypper..."),
    KW_TEXT("process_restore_zypper_sources", "Restaurando as fontes zypper..."),
    KW_TEXT("status_not_locked", "O Instalador Korvu não está funcionando."),
    KW_TEXT("status_locked_by_another", "A operação de atualização foi bloqueada por outro processo de atualização."),
    KW_TEXT("status_daemon_launched", "O daemon do Instalador Korvu foi iniciado."),
    KW_TEXT("status_busy", "Outra instância do Instalador Korvu já está funcionando."),
    KW_TEXT("status_daemon_launch_error",
            "Impossível iniciar o servidor web. Verifique o motivo no registro do Instalador Korvu."),
    KW_TEXT("error_sys_stable", "Nem todos os pacotes foram instalados."),
    KW_TEXT("error_sys_unsure",
            "Advertência! Nem todos os pacotes foram instalados.\n"
            "Verificar se os serviços do seu sistema estão funcionando."),
    KW_TEXT("error_sys_broken", "Atenção! O seu software pode não estar funcionando."),
    KW_TEXT("error_rep_none", ""),
    KW_TEXT("error_rep_again", "Tentar instalar os pacotes novamente mais tarde."),
    KW_TEXT("error_supp_none", "Solucione este problema e tente instalar os pacotes novamente."),
    KW_TEXT("error_supp_maybe",
            "Solucione este problema e tente instalar os pacotes novamente.\n"
            "Se você não puder solucionar o problema sozinho, entre em contato com o suporte técnico do produto "
            "para obter ajuda."),
    KW_TEXT("error_supp_need", "Entre em contato com o suporte técnico do produto."),
    KW_TEXT("error_supp_contacts", "Entrar em contato com o suporte técnico das seguintes formas:\n\n"),
    KW_TEXT("error_supp_contacts_form",
            "- Enviar uma solicitação pelo formulário on-line em\n"
            "    %s\n\n"),
    KW_TEXT("error_supp_contacts_email",
            "- Send an email message to\n"
            "    %s\n\n"),
    KW_TEXT("error_supp_contacts_phone",
            "- Ligar para \n"
            "    %s\n\n"),
    KW_TEXT("err_get_free_space",
            "Advertência: Não foi possível determinar a quantidade de espaço de disco livre: "),
    KW_TEXT("err_send_mail", "Aviso: Falha ao enviar o relatório de instalação por e-mail."),
    KW_TEXT("user_canceled", "Interrompido pelo usuário"),
    KW_TEXT("warn_signal_after_result", "Aviso: um sinal de término (número %s) chegou depois que o resultado da execução foi informado; esse resultado permanece válido."),
    KW_TEXT("not_canceled_yet", "Não foi possível interromper o processo em segundo plano. A tarefa está em andamento."),
    KW_TEXT("goto_webinterface_url",
            "\n"
            "A interface web está sendo iniciada.\n"
            "  Visitar %s no seu navegador.\n\n"),
    KW_TEXT("webinterface_exit_by_timeout",
            " O Instalador Korvu foi fechado por causa de um longo período de inatividade."),
    KW_TEXT("mirroring_mode_is_deprecated",
            "Advertência: A função de espelhamento pode ser removida das versões futuras do\n"
            "Instalador Korvu. Para saber como configurar espelhos com o utilitário rsync, consultar\n"
            "o artigo da base de conhecimento em\n"
            "https://kb.example.com/korvu/mirror-setup"),
    KW_TEXT("press_enter_to_exit", "Pressione ENTER para sair..."),
    KW_TEXT("download_ext_catalog_feed", "Baixando o feed do Catálogo de Extensões..."),

    // Installation, dependencies and products.
    KW_TEXT("examine_presetup", "Verificação dos componentes antes da atualização"),
    KW_TEXT("examine_postsetup", "Verificação dos componentes após a atualização"),
    KW_TEXT("examine_perform", "Lançamento de verificadores de componentes..."),
    KW_TEXT("examine_unpassed", "A validação dos componentes detectou pelo menos um problema importante:"),
    KW_TEXT("examine_skip_yesno",
            "Prosseguir com a instalação ou atualização sem solucionar os problemas\n"
            "encontrados pode corromper os seus dados. \n"),
    KW_TEXT("check_system_packages", "Verificando pacotes instalados... "),
    KW_TEXT("read_system_packages", "Lendo as informações sobre os pacotes instalados... "),
    KW_TEXT("hostname_check_failed",
            "O nome do host deve ser resolvido para o endereço IP correto do seu servidor, a menos que você esteja "
            "usando a tradução de endereços de rede (NAT).\n\n"
            "Saia do Instalador Korvu, corrija o problema de resolução do nome do host\n"
            "e tente instalar novamente.\n"
            "Você pode ignorar a verificação do nome do host e continuar a instalação, porém,\n"
            "nesse caso, o instalador não pode garantir que a instalação seja bem-sucedida. \n"),
    KW_TEXT("releases_reporter_no_updates",
            "Não há atualizações. Você tem as versões mais recentes dos componentes instalados."),
    KW_TEXT("releases_reporter_list_empty", "Não há versões de produto adequadas."),
    KW_TEXT("components_allready_installed",
            "Você já tem a versão mais recente do(s) produto(s) e todos os componentes selecionados\n"
            "instalados. A instalação não irá continuar."),
    KW_TEXT("system_native_pkg_managers_disabled",
            "O uso de gerenciadores de pacotes nativos (como yum e zypper) não é suportado\n"
            "pelo produto que está sendo instalado.\n"),
    KW_TEXT("freebsd_configurator_remove_packages", "Removendo os pacotes desnecessários do sistema..."),
    KW_TEXT("install_start", "Iniciando a instalação de pacotes"),
    KW_TEXT("install_remove", "Removendo o pacote "),
    KW_TEXT("install_install_package", "Instalando o pacote "),
    KW_TEXT("install_install_port", "Instalando a porta "),
    KW_TEXT("install_upgrade_port", "Fazendo o upgrade da porta "),
    KW_TEXT("install_ok", "Os pacotes foram instalados com sucesso."),
    KW_TEXT("install_error", "Alguns erros foram encontrados durante a instalação."),
    KW_TEXT("install_again",
            "Aviso: O desenvolvimento de um novo produto foi lançado enquanto o Instalador Korvu instalava os "
            "pacotes.\n"
            "Deseja instalá-lo?"),
    KW_TEXT("err_port_mtime", "Falha em obter a hora de criação da porta de "),
    KW_TEXT("err_stat_file", "Falha em obter informações sobre o arquivo %s: %s"),
    KW_TEXT("err_rm_tmpdir", "Aviso: Falha ao remover o diretório temporário "),
    KW_TEXT("err_read_prodsinfo", "Falha em ler as informações do produto do arquivo "),
    KW_TEXT("checking_comps_status", "Detectando os componentes do produto instalados."),
    KW_TEXT("err_set_proxyvar", "Advertência: Falha em definir a variável de ambiente http_proxy."),
    KW_TEXT("checking_deps", "Verificando se as dependências dos pacotes estão resolvidas."),
    KW_TEXT("installling_pkgs", "Instalando os pacotes"),
    KW_TEXT("searching_need_pkgs", "Determinando os pacotes que precisam ser instalados."),
    KW_TEXT("installing_pkglist", "Instalando os seguintes pacotes:"),
    KW_TEXT("err_no_librpm", "Erro: Não foi possível instalar pacotes RPM sem a librpm."),
    KW_TEXT("err_comp_version", "Erro: Não foi possível detectar a versão do componente instalado "),
    KW_TEXT("err_apt_reference",
            "Advertência: O arquivo de configuração do Instalador Korvu contém uma referência incorreta\n"
            "ao repositório de pacotes APT. Por isso, esse repositório não será espelhado."),
    KW_TEXT("err_rc_param", "Parâmetro desconhecido no arquivo rc: "),
    KW_TEXT("warn_deprecated_option",
            "Advertência: A opção '%s' da linha de comando ou do arquivo de configuração está obsoleta."),
    KW_TEXT("err_chk_md5", "Falha em calcular a soma de verificação do arquivo "),
    KW_TEXT("new_build_avail", "Advertência: Um novo desenvolvimento do produto está disponível no servidor."),
    KW_TEXT("read_dir_pkglist", "Lendo uma lista de pacotes do diretório "),
    KW_TEXT("read_dir_pkginfo", "Lendo as informações sobre os pacotes do diretório %s..."),
    KW_TEXT("qvagent_using", "Containers Qovara foram detectados. Tentando conectar ao QVAgent..."),
    KW_TEXT("err_qvagent_connect_rsn", "Aviso: Falha ao conectar ao QVAgent: "),
    KW_TEXT("err_qvagent_connect", "Advertência: Falha em conectar ao QVAgent."),
    KW_TEXT("qvagent_ready", "Conectado ao QVAgent com sucesso."),
    KW_TEXT("no_base_ob", "Aviso: Um modelo OB do componente base não foi encontrado no nó."),
    KW_TEXT("std_tmpl_detected",
            "Aviso: Impossível instalar o produto usando modelos OB porque os modelos padrão foram encontrados "
            "dentro do contêiner."),
    KW_TEXT("installing_using_ob", "Instalando o componente selecionado usando modelos OB."),
    KW_TEXT("qvagent_succeed", "O QVAgent instalou os pacotes com sucesso."),
    KW_TEXT("err_qvagent_resp", "Aviso: Uma resposta malformada foi recebida do QVAgent."),
    KW_TEXT("reading_node_oblist", "Lendo uma lista de modelos OB disponíveis no nó..."),
    KW_TEXT("err_read_node_oblist", "Aviso: Impossível ler uma lista de modelos do nó."),
    KW_TEXT("reading_vps_oblist", "Lendo uma lista de modelos instalados no Container."),
    KW_TEXT("oblist_to_upgrade", "Os seguintes modelos no Container serão atualizados:"),
    KW_TEXT("oblist_to_install", "Os seguintes modelos serão instalados no Container."),
    KW_TEXT("qvagent_new_packages", "Os seguintes pacotes novos serão instalados no Container."),
    KW_TEXT("ignored_hostname_chk",
            "Advertência: A verificação do nome do host falhou.\n"
            "%s\n"
            "O nome do host deve ser resolvido para o endereço IP correto do seu servidor, exceto nos\n"
            "casos em que você usa a tradução de endereços de rede (NAT).\n"
            "O instalador continuará a instalação ignorando a verificação do nome do host,\n"
            "porém, há chances de que o produto não seja instalado corretamente.\n"),
    KW_TEXT("added_comps_by_deps",
            "Os seguintes componentes serão instalados porque são exigidos pelos componentes que você selecionou:"),
    KW_TEXT("removed_comps_by_deps",
            "Os seguintes componentes serão removidos porque entram em conflito com os componentes que você "
            "selecionou para instalar ou exigem os componentes que você selecionou para remover:"),
    KW_TEXT("err_dep_from_pkg_unresolved",
            "%s: Nenhuma solução adequada foi encontrada\n"
            "para a dependência \"%s\".\n"),
    KW_TEXT("err_pkg_downgrade",
            "Não foi possível efetuar o downgrade do pacote '%s' para a versão %s:\n"
            "a versão %s está instalada no momento."),
    KW_TEXT("err_pkg_clash", "Os pacotes \"%s\" e \"%s\" não podem ser instalados ao mesmo tempo"),
    KW_TEXT("err_pkg_fileconfl", "por causa do conflito com o arquivo \"%s\""),
    KW_TEXT("err_pkg_depconfl", "porque \"%s\" entra em conflito com \"%s\"."),
    KW_TEXT("pkg_select_reason", "O pacote \"%s\" foi escolhido por causa das seguintes dependências:"),
    KW_TEXT("pkg_select_depend", "    \"%s\" de \"%s\""),
    KW_TEXT("deps_report_head", "O seguinte pode ter causado a falha da instalação:"),
    KW_TEXT("deps_long_report",
            "Outros problemas também foram encontrados. Para obter detalhes,\n"
            "consultar o arquivo de registro: %s.\n"),
    KW_TEXT("warn_apt_cdrom_in_source",
            "Advertência: Fontes de CD/DVD foram detectadas na lista de fontes APT.\n"
            "Isso pode fazer o Instalador Korvu travar quando o APT tentar instalar algo do CD/DVD."),
    KW_TEXT("major_updates_skipped",
            "As atualizações disponíveis não foram instaladas porque são atualizações principais, e a\n"
            "instalação dessas atualizações em lote é proibida pela opção aplicada no momento\n"
            " --disable-major-updates.\n"),
    KW_TEXT("confirm_uninstallation", "Tem certeza de que deseja remover %s?"),
    KW_TEXT("confirm_uninstallation_title", "Remoção de %s"),
    KW_TEXT("cancel_uninstallation", "A remoção foi cancelada pelo usuário."),
    KW_TEXT("confirm_reinstallation_of_old_patch", "Deseja reinstalar um patch antigo?"),
    KW_TEXT("warning_old_patch_is_not_reinstalled",
            "Aviso: você instalou uma correção mais recente do que a disponível na fonte de instalação "
            "selecionada. Reinstalar ou não instalar a correção disponível ao atualizar os componentes do produto "
            "pode corromper a instalação do produto. Para garantir que o produto funcione após a atualização, "
            "especifique uma fonte de instalação com as correções mais recentes (por exemplo, a oficial). "
            "Recomenda-se cancelar a instalação e mudar para uma fonte de instalação com as atualizações mais "
            "recentes."),
    KW_TEXT("warning_old_patch_is_not_reinstalled_non_interactive",
            "Você pode usar '%s' para forçar a reinstalação do patch antigo."),
    KW_TEXT("upgrade_from_not_supported_versions",
            "Você pode fazer o upgrade de %s somente para %s ou anterior. Se quiser fazer o upgrade para a versão "
            "mais recente, consulte o seguinte artigo: %s"),
    KW_TEXT("os_win2003_not_supported",
            "O Windows Server 2003 não é mais suportado pelo Korvu. De acordo com a política de ciclo de vida "
            "(https://www.example.com/legal/lifecycle-policy), recomendamos que você use uma versão mais recente "
            "do sistema operacional."),
    KW_TEXT("os_win2008_not_supported_product_installed",
            "O Windows Server 2008 não é mais suportado pelo Korvu. De acordo com a política de ciclo de vida "
            "(https://www.example.com/legal/lifecycle-policy), recomendamos que você use uma versão mais recente "
            "do sistema operacional. Para mover os seus dados para um servidor com um sistema operacional mais "
            "recente, siga o guia de migração em https://docs.example.com/korvu/migration-guide."),
    KW_TEXT("os_win2008_not_supported_product_not_installed",
            "O Windows Server 2008 não é mais suportado pelo Korvu. De acordo com a política de ciclo de vida "
            "(https://www.example.com/legal/lifecycle-policy), recomendamos que você use uma versão mais recente "
            "do sistema operacional."),
    KW_TEXT("comps_no_options", "Nenhum dos componentes tem configurações de instalação."),
};

// Chunk 2: the web interface.  The cancel confirmations go into a script
// string, so their "\\n" is a backslash and n that the browser turns into a line
// break.
static const MessageRow web[] = {
    KW_TEXT("web_caption", "Instalador do Korvu"),
    KW_TEXT("web_copyright", "2026 The Korvu Project."),
    KW_TEXT("web_intro1", "Instale e atualize o Korvu com o"),
    KW_TEXT("web_intro2", "Instalador do Korvu"),
    KW_TEXT("web_language", "Idioma"),
    KW_TEXT("web_user_notice",
            "Você deve se registrar na conta de usuário do sistema operacional. A conta deve ter o direito de "
            "instalar software."),
    KW_TEXT("web_login", "Nome do login"),
    KW_TEXT("web_password", "Senha"),
    KW_TEXT("web_submit_user", "Efetuar o login"),
    KW_TEXT("web_copyright_notice", "Todos os Direitos Reservados."),
    KW_TEXT("web_bad_login",
            "Não foi possível registrá-lo. Verifique se você inseriu o nome do login e a senha corretos e se a "
            "conta de usuário existe no sistema."),
    KW_TEXT("web_login_busy",
            "Há logins demais da sua rede aguardando verificação. Tente novamente em alguns segundos."),
    KW_TEXT("web_wait_note", "Carregando a configuração do seu sistema... Isso pode levar vários minutos."),
    KW_TEXT("web_selfupgrade_prepare", "Efetuando o download da nova versão do Instalador Korvu…"),
    KW_TEXT("web_selfupgrade_ready", "O Instalador Korvu foi atualizado."),
    KW_TEXT("web_selfupgrade_autorefresh1",
            "Esta página será atualizada automaticamente em instantes.<br>Se você tiver alguma dificuldade, siga "
            "este "),
    KW_TEXT("web_selfupgrade_autorefresh2", "link"),
    KW_TEXT("web_selfupgrade_autorefresh3", "."),
    KW_TEXT("web_short_intro", "Instale e atualize o Korvu"),
    KW_TEXT("web_short_or_intro", "Instale ou atualize o Korvu"),
    KW_TEXT("web_summary_page", "Resumo"),
    KW_TEXT("web_preferences_page", "Fonte de atualizações e configurações de instalação"),
    KW_TEXT("web_ins_upg_product", "Instalar ou Efetuar Upgrade do Produto"),
    KW_TEXT("web_ins_upg_product_rem", "Instalar um novo produto ou fazer o upgrade de um existente"),
    KW_TEXT("web_update_components", "Atualizar Componentes"),
    KW_TEXT("web_update_components_rem", "Atualizar os componentes para os quais há atualizações disponíveis"),
    KW_TEXT("web_add_components", "Adicionar Componentes"),
    KW_TEXT("web_add_components_rem", "Adicionar componentes a um produto instalado"),
    KW_TEXT("web_add_remove_components", "Adicionar/remover componentes"),
    KW_TEXT("web_add_remove_components_rem", "Adicionar/remover componentes de um produto instalado"),
    KW_TEXT("web_products_summary", "Resumo dos produtos:"),
    KW_TEXT("web_product_upgrade_avail", "Versão mais recente disponível:"),
    KW_TEXT("web_product_update_avail", "Há atualizações de componentes disponíveis"),
    KW_TEXT("web_product_not_installed", "Não instalado"),
    KW_TEXT("web_prodversion_details", "Detalhes"),
    KW_TEXT("web_product_details", "Descrição do produto"),
    KW_TEXT("web_product_version", "Versão"),
    KW_TEXT("web_releases_no_avail",
            "Não existem produtos para o seu sistema operacional<br>( %s ) disponívels<br> da fonte "
            "selecionada.<br><br>Você pode tentar <a href=\"preferences.html\">utilizar outra fonte</a>.<br>"),
    KW_TEXT("web_kitwright_using", "Usando o Instalador Korvu, você concorda com o"),
    KW_TEXT("web_terms_conditions", "Termos e Condições"),
    KW_TEXT("web_warn_server",
            "O servidor de Atualizações não está acessível no momento. Por isso, nenhuma informação sobre os "
            "produtos e atualizações disponíveis e já instalados pode ser mostrada, e nenhuma operação pode ser "
            "realizada."),
    KW_TEXT("web_try_reconnect", "Tentar reconectar"),
    KW_TEXT("web_warn_server_or", ", ou"),
    KW_TEXT("web_check_settings", "verificar as configurações do servidor de Atualizações"),
    KW_TEXT("web_warn_server_end", "."),
    KW_TEXT("web_product_source", "Fonte do Korvu e das atualizações"),
    KW_TEXT("web_download_from", "Efetuar o download dos arquivos de instalação de"),
    KW_TEXT("web_official_server", "Servidor oficial de Atualizações do Korvu"),
    KW_TEXT("web_mirror_server", "Servidor espelho"),
    KW_TEXT("web_local_media", "Mídia local"),
    KW_TEXT("web_storage_directory", "Armazenar os arquivos de instalação no diretório"),
    KW_TEXT("web_mirror_url", "URL do diretório com o arquivo .inf3 "),
    KW_TEXT("web_local_path", "Caminho absoluto do arquivo .inf3 "),
    KW_TEXT("web_proxy_using", "Conectar usando um servidor proxy"),
    KW_TEXT("web_proxy_address", "Endereço e porta do proxy"),
    KW_TEXT("web_proxy_auth", "Exige autenticação"),
    KW_TEXT("web_freebsd_ports", "Portas do FreeBSD"),
    KW_TEXT("web_ports_snapshot", "Usar o snapshot das portas"),
    KW_TEXT("web_ports_product_sn", "Usar o snapshot das portas fornecido com o produto"),
    KW_TEXT("web_ports_tarball", "URL do tarball da coleção de portas do FreeBSD"),
    KW_TEXT("web_ports_unpack_dir", "Descompactar a coleção de portas em um diretório"),
    KW_TEXT("web_ports_cvsup", "Atualizar as portas usando o utilitário cvsup"),
    KW_TEXT("web_ports_cvsup_url", "da URL"),
    KW_TEXT("web_mastersite_override",
            "Substituir o local padrão dos arquivos de distribuição pelo seguinte"),
    KW_TEXT("web_mastersite_hint", "Uma URL ou caminho local por linha"),
    KW_TEXT("web_installer_settings", "Configurações do Instalador"),
    KW_TEXT("web_interface_language", "Idioma da interface"),
    KW_TEXT("web_save_preferences", "Salvar"),
    KW_TEXT("web_discard_changes", "Descartar alterações"),
    KW_TEXT("web_required_preferences", " - campos obrigatórios"),
    KW_TEXT("web_bad_fields_values", "Alguns campos contêm valores inadequados. Especificar valores adequados."),
    KW_TEXT("web_field_locked_by_vendor", "Este campo foi bloqueado pelo fornecedor."),
    KW_TEXT("web_enable_source_edit_hint",
            "Ative-o removendo a opção SOURCE do arquivo de configuração do Instalador Korvu."),
    KW_TEXT("web_source_change_hint",
            "Não é recomendado alterar a fonte de instalação e de atualizações, a menos que você esteja fazendo "
            "uma instalação limpa ou atualizando um produto para outra versão."),
    KW_TEXT("web_select_products", "Selecionar os produtos que deseja instalar ou fazer o upgrade."),
    KW_TEXT("web_select_installation_types", "Selecione os tipos de instalação dos produtos:"),
    KW_TEXT("web_preview_components", "Visualizar a seleção de componentes"),
    KW_TEXT("web_install_version", "Instale a versão:"),
    KW_TEXT("web_installation_type", "Tipo de instalação:"),
    KW_TEXT("web_upgrade_to", "Fazer upgrade para"),
    KW_TEXT("web_continue", "Continuar"),
    KW_TEXT("web_back", "Back"),
    KW_TEXT("web_confirm_continue_setup_ignore_issues",
            "Confirmo que desejo continuar, apesar dos problemas encontrados."),
    KW_TEXT("web_select_checkbox_to_continue", "Selecionar a caixa de verificação para continuar a instalação."),
    KW_TEXT("web_cancel_installation", "Cancelar a instalação"),
    KW_TEXT("web_cancel_upgrade", "Cancelar a atualização"),
    KW_TEXT("web_products_allready_installed",
            "Você já tem as versões mais recentes dos produtos\n"
            " instaladas. A instalação não irá continuar."),
    KW_TEXT("web_products_installed_success",
            "Todos os produtos e componentes foram instalados e atualizados com sucesso."),
    KW_TEXT("web_bestwith_intro",
            "As versões de produto que você selecionou não funcionam bem juntas. Recomendamos que você selecione as "
            "versões de produto da seguinte forma:"),
    KW_TEXT("web_bestwith_outtro",
            "Selecione outras versões do produto, ou clique Continue para prosseguir com as versões do produto "
            "selecionadas."),
    KW_TEXT("web_works_better", " trabalha melhor com "),
    KW_TEXT("web_instead_of", "Você selecionou: "),
    KW_TEXT("web_iup_cancel_confirm", "A instalação do produto não foi concluída.\\nCancelar assim mesmo?"),
    KW_TEXT("web_components_intro",
            "Selecionar os componentes que deseja instalar ou atualizar, e Limpar as caixas de verificação dos "
            "componentes de que não precisa. Quando uma nova versão do produto oferecer componentes alternativos, o "
            "componente que você usa agora estará marcado com um asterisco (*)."),
    KW_TEXT("web_components_add",
            "Selecione os componentes que deseja instalar ou remover. Para cancelar a instalação ou a remoção de "
            "um componente, selecione o seu estado original."),
    KW_TEXT("web_components_update",
            "Abaixo está uma lista de componentes para os quais há atualizações disponíveis. Selecionar os "
            "componentes que deseja atualizar."),
    KW_TEXT("web_components_all_select", "Selecionar tudo"),
    KW_TEXT("web_components_all_deselect", "Desmarcar tudo"),
    KW_TEXT("web_show_only_installed", "Mostrar somente os componentes não instalados"),
    KW_TEXT("web_add_components_intro", "Adicionar e Remover Componentes do Produto"),
    KW_TEXT("web_update_components_intro", "Atualizar Componentes do Produto"),
    KW_TEXT("web_components_deps_intro1",
            "A instalação dos componentes selecionados exige que os seguintes componentes também sejam "
            "instalados:"),
    KW_TEXT("web_components_deps_outtro",
            "Clicar em Continue para instalar todos os componentes exigidos. Para cancelar, desmarque as suas "
            "caixas de seleção ou escolha a opção correspondente na lista de ações."),
    KW_TEXT("web_components_deps_remove_intro1",
            "Os seguintes componentes dependem dos componentes que você vai remover ou entram em conflito com os "
            "componentes que você vai instalar:"),
    KW_TEXT("web_components_deps_remove_outtro",
            "Para concluir a alteração, remova também os componentes dependentes ou em conflito, ou cancele as "
            "alterações individuais escolhendo a opção correspondente na lista de ações."),
    KW_TEXT("web_components_deps_conflict_intro",
            "As solicitações de instalação ou remoção dos seguintes componentes entram em conflito entre si:"),
    KW_TEXT("web_components_deps_conflict_outro",
            "Todos os conflitos devem ser resolvidos antes que a atualização possa continuar: desmarque um ou mais "
            "dos componentes listados. Mais conflitos podem ser mostrados depois que você resolver este e clicar "
            "em Continue."),
    KW_TEXT("web_cancel_modifying", "Cancelar a modificação"),
    KW_TEXT("web_cancel_updating", "Cancelar a atualização"),
    KW_TEXT("web_install_product_legend1", "Status dos componentes: "),
    KW_TEXT("web_install_product_legend2", "instalado"),
    KW_TEXT("web_install_product_legend3", "atualizações disponíveis"),
    KW_TEXT("web_install_product_legend4", "não instalado"),
    KW_TEXT("web_ac_cancel_confirm",
            "A adição ou remoção de componentes não foi concluída.\\nCancelar assim mesmo?"),
    KW_TEXT("web_uc_cancel_confirm", "A atualização dos componentes não foi concluída.\\nCancelar assim mesmo?"),
    KW_TEXT("web_components_to_be_installed", "instalar"),
    KW_TEXT("web_components_to_be_removed", "remover"),
    KW_TEXT("web_components_dropdown_leave_installed", "Deixar instalado"),
    KW_TEXT("web_components_dropdown_delete", "Remover"),
    KW_TEXT("web_components_dropdown_do_not_install", "Não instale"),
    KW_TEXT("web_components_dropdown_to_install", "Instalar"),
    KW_TEXT("web_components_uninstall_not_supported", "Não pode ser removido"),
    KW_TEXT("web_components_group_hint_selected", "(#{selected} de #{total} selecionados)"),
    KW_TEXT("web_components_params",
            "Alguns componentes selecionados para instalação ou upgrade exigem que você especifique certos "
            "parâmetros. Todos os campos são obrigatórios."),
    KW_TEXT("web_global_params", "Configurações de todos os produtos selecionados"),
    KW_TEXT("web_bad_param_values",
            "Alguns campos estão vazios ou contêm valores inadequados. Especificar valores adequados."),
    KW_TEXT("web_params_note", "Todos os campos são obrigatórios."),
    KW_TEXT("web_install_cancel_confirm", "Instalação do produto não foi concluída.\\nCancelar assim mesmo?"),
    KW_TEXT("web_progress_waiting", "Aguardando..."),
    KW_TEXT("web_inprogress", "Em andamento..."),
    KW_TEXT("web_progress_caption", "Produtos processados:"),
    KW_TEXT("web_operations_log", "Registro de operações:"),
    KW_TEXT("web_progress_inactivity",
            "Observação: O Instalador Korvu é fechado automaticamente após 30 minutos de inatividade. Nesse caso, "
            "para continuar trabalhando com o Instalador, você precisará iniciá-lo novamente."),
    KW_TEXT("web_err_pl_responce", "Não é possível restaurar a lista de produtos."),
    KW_TEXT("web_err_pl_responce_no_root", "Resposta incorreta do backend: não há elemento raiz."),
    KW_TEXT("web_err_pl_responce_wrong_root", "Resposta incorreta do backend: elemento raiz incorreto."),
    KW_TEXT("web_err_pl_responce_no_status", "Resposta incorreta do backend: o atributo de status está ausente."),
    KW_TEXT("web_err_pl_responce_no_products", "Resposta incorreta do back-end: a lista de produtos está ausente."),
    KW_TEXT("web_err_pl_responce_no_prodname", "Resposta incorreta do backend: o nome do produto está ausente."),
    KW_TEXT("web_err_pl_responce_no_prodid",
            "Resposta incorreta do backend: o identificador do produto está ausente."),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line1",
            "Advertência: Este upgrade não pode ser desfeito instalando uma versão anterior do Korvu."),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line2",
            "Para poder restaurar a versão atual mais tarde, faça o backup de todo o servidor antes de fazer o "
            "upgrade."),
    KW_TEXT("web_customer_feedback",
            "Gostaria de ajudar a Korvu a criar produtos ainda melhores enviando informações sobre problemas de "
            "instalação e atualização, e sobre outros problemas, caso ocorram."),
    KW_TEXT("web_confirm_reinstallation_of_old_patch",
            "Quero reinstalar o patch antigo (desmarcar esta caixa de seleção vai pular a reinstalação do "
            "patch)."),
    KW_TEXT("web_confirm_continue_upgrade", "Confirmo que desejo continuar o upgrade."),
};

// Chunk 3: errors and the checks of component settings.  Internal errors name
// the source file and line as the English texts do, for support.
static const MessageRow errors[] = {
    // System services and packages.
    KW_TEXT("err_csv_no_quote",
            "Lista separada por vírgulas malformada.\n"
            "Ao especificar valores que contêm espaços em branco,\n"
            "colocar cada valor entre aspas duplas."),
    KW_TEXT("err_no_debpartver", "Ocorreu um erro interno em DebVersion, linha &lt;line number&gt;"),
    KW_TEXT("err_exec_pipefail", "Não foi possível criar canais para a comunicação interna entre os processos."),
    KW_TEXT("err_exec_forkfail", "Falha em executar um comando externo: a operação de ramificação falhou."),
    KW_TEXT("err_exec_systemfail", "Falha em executar um comando externo: a operação do sistema falhou."),
    KW_TEXT("err_exec_execfail", "Falha em executar um comando externo: a operação de execução falhou."),
    KW_TEXT("err_exec_pipenoblock",
            "Falha em mudar um canal para o modo sem bloqueio durante a leitura do produto de um comando externo."),
    KW_TEXT("err_exec_pipenoread", "Falha em ler o produto de um comando externo:"),
    KW_TEXT("err_exec_signal",
            "O processo executado foi encerrado por causa de um sinal não tratado recebido do sistema."),
    KW_TEXT("err_exec_cmd_not_found", "Falha em executar um comando externo %s: comando não encontrado"),
    KW_TEXT("err_empty_output", "Nenhum dado foi recebido do utilitário %s."),
    KW_TEXT("err_lock_get", "Falha em travar o arquivo &lt;file name&gt; devido a erro de sistema."),
    KW_TEXT("err_lock_locked", "O Instalador Korvu já está funcionando."),
    KW_TEXT("err_lock_file", "Falha em travar o arquivo %s devido a erro de sistema: %s"),
    KW_TEXT("err_lock_shutdown", "Não é possível destravar o arquivo %s:"),
    KW_TEXT("err_bad_semnum", "Ocorreu um erro durante a tentativa de travar um arquivo. Erro em Lock, linha .."),
    KW_TEXT("err_lock_failed", "Não é possível travar o arquivo %s: %s"),
    KW_TEXT("err_unlock_failed", "Não foi possível destravar o arquivo %s: %s"),
    KW_TEXT("err_lock_test", "Não é possível verificar se o arquivo %s está travado: %s"),
    KW_TEXT("err_non_digit", "Formato de número inválido."),
    KW_TEXT("err_vendor_define", "Não foi possível determinar o fornecedor do sistema operacional."),
    KW_TEXT("err_opsys_define",
            "Não é possível determinar o tipo do sistema operacional, ou o sistema operacional não é suportado "
            "por esta versão do Instalador Korvu."),
    KW_TEXT("err_define_osversion", "Não foi possível determinar a versão do sistema operacional."),
    KW_TEXT("err_define_os_unameversion",
            "Não é possível determinar a versão do sistema operacional a partir da identificação do kernel."),
    KW_TEXT("err_define_osarch", "Falha em detectar o tipo de arquitetura do sistema:"),
    KW_TEXT("err_bad_pkgtag", "Há um erro no arquivo de configuração do Instalador Korvu."),
    KW_TEXT("err_basepkg_noread", "Erro interno: O método readInfo() não é suportado pela classe Package"),
    KW_TEXT("err_cache_pkgvers", "O número da versão está ausente da descrição do pacote."),
    KW_TEXT("err_cache_semicolon",
            "Entrada malformada na descrição do pacote: o segundo caractere não é dois-pontos."),
    KW_TEXT("err_cache_shortline",
            "Descrição do pacote malformada.\n"
            "uma das linhas é curta demais para ser uma descrição."),
    KW_TEXT("err_cache_multitag", "Entradas duplicadas na descrição do pacote."),
    KW_TEXT("err_cache_descend", "Descrição do pacote malformada."),
    KW_TEXT("err_cache_unexpend", "O arquivo está incompleto"),
    KW_TEXT("err_deps_nochance",
            "Não é possível instalar os componentes selecionados por causa de problemas de dependência dos pacotes."),
    KW_TEXT("err_bad_deps",
            "Não é possível instalar os componentes selecionados por causa de problemas de dependência dos pacotes."),
    KW_TEXT("err_deps_badpkg",
            "Não é possível prosseguir com a instalação até que o pacote %s seja removido do sistema."),
    KW_TEXT("err_deps_resolve_build", "Não foi possível instalar o pacote \"%s\"."),
    KW_TEXT("err_deps_install_build",
            "A dependência de \"%s\" exigida\n"
            " pelo pacote \"%s\" não pôde ser resolvida."),
    KW_TEXT("err_bad_regexp", "Não é possível compilar a expressão regular '%s': %s"),
    KW_TEXT("err_bad_match_arg",
            "Erro interno do instalador: o argumento NULL é especificado em vez da seqüência de texto "
            "(Regexp:match(), linha 31)."),
    KW_TEXT("err_regexp_nomem", "Durante a pesquisa usando uma expressão regular, o sistema ficou sem memória."),
    KW_TEXT("err_bad_subexpr",
            "Falha em chamar a função getNumSubexpr: Esta função aceita somente expressões regulares que contêm "
            "subexpressões."),
    KW_TEXT("err_bad_subexpr2",
            "Falha em chamar a função matchSub: Esta função aceita somente expressões regulares que contêm "
            "subexpressões."),
    KW_TEXT("err_regexp_nomem2",
            "Ao executar uma pesquisa usando uma expressão regular, o sistema ficou sem memória."),
    KW_TEXT("err_bad_submatch",
            "Falha em chamar a função getMatch: Esta função aceita somente expressões regulares que suportam "
            "subcorrespondências."),
    KW_TEXT("err_badmatch",
            "Falha em chamar a função getMatch: Esta função não suporta subexpressões. As subexpressões exigem o "
            "uso da função matchSub."),
    KW_TEXT("err_rpm_read_config", "Falha em inicializar a biblioteca RPM."),
    KW_TEXT("err_deb_info_brief",
            "Não é possível restaurar as informações sobre os pacotes instalados no sistema:\n"
            "Falha em ler o produto do utilitário dpkg-query."),
    KW_TEXT("err_deb_info_apt_cache",
            "Falha em restaurar as informações sobre o pacote %s do repositório apt."),
    KW_TEXT("err_pkg_info_brief",
            "Não é possível restaurar as informações sobre os pacotes instalados no sistema:\n"
            "Falha em ler o produto do utilitário pkg_info."),
    KW_TEXT("err_rpm_info_brief",
            "Não foi possível restaurar as informações sobre os pacotes instalados no sistema:\n"
            "Falha em ler o produto do utilitário rpm."),
    KW_TEXT("err_rpm_info_full",
            "Não foi possível restaurar as informações detalhadas sobre os pacotes instalados no sistema:"),
    KW_TEXT("err_rpm_info_full_read",
            "Não foi possível restaurar as informações detalhadas sobre os pacotes instalados no sistema:\n"
            "Falha em abrir o produto do utilitário rpm."),
    KW_TEXT("err_rpm_info_full_read_done",
            "Não foi possível restaurar as informações sobre os pacotes instalados no sistema:\n"
            "Falha em ler o produto do utilitário rpm."),
    KW_TEXT("err_msi_info_brief",
            "Não é possível restaurar as informações sobre os pacotes instalados no sistema:\n"
            "Falha em ler a lista de pacotes MSI instalados."),
    KW_TEXT("err_spsepval",
            "Há um erro de sintaxe na linha '%s':\n"
            "você deve separar os valores com espaços em branco."),
    KW_TEXT("err_empty_version", "A versão não foi especificada. Erro em Version, linha 91."),
    KW_TEXT("err_curl_init", "Falha em inicializar a biblioteca 'curl'."),
    KW_TEXT("err_srcs_empty",
            "Não é possível recuperar os pacotes porque você não especificou de onde efetuar o download dos pacotes."),
    KW_TEXT("err_curl_setup", "Falha em configurar a biblioteca 'curl' para efetuar o download do pacote."),
    KW_TEXT("err_pkg_dwnld", "Falha ao baixar o arquivo %s: %s"),
    KW_TEXT("err_misfile", "O arquivo %s não foi encontrado."),
    KW_TEXT("err_source_name", "O nome de arquivo '%s' leva para fora da origem de instalação %s."),
    KW_TEXT("err_download_limit", "O download de %s foi interrompido: o arquivo é maior que %s bytes, o máximo aceito para ele."),
    KW_TEXT("err_mk5check",
            "A soma de verificação MD5 do arquivo %s não corresponde ao valor especificado no arquivo de "
            "configuração."),
    KW_TEXT("err_malfrm_src", "Você especificou uma fonte adicional incorretamente."),
    KW_TEXT("err_date_get", "Não foi possível obter a data e a hora do sistema."),
    KW_TEXT("err_no_space", "Não há espaço livre em disco suficiente no diretório %s."),
    KW_TEXT("err_no_space2",
            "O arquivo não pôde ser baixado, provavelmente devido à quantidade insuficiente de espaço livre em "
            "disco.\n"),
    KW_TEXT("err_pkgread", "Falha em ler o arquivo do pacote %s:"),
    KW_TEXT("err_ungzip_repodata_primary", "Não é possível extrair o arquivo %s:"),
    KW_TEXT("err_repodata_badnumber", "Formato de número inválido no arquivo %s,  %s."),
    KW_TEXT("err_ungzip_repodata_filelist", "Não é possível extrair o arquivo %s:"),
    KW_TEXT("err_metadata_limit", "O arquivo de metadados do repositório %s é maior que %s bytes, o máximo aceito para ele; a configuração MAX_METADATA_SIZE em .kitwrightrc aumenta esse limite."),
    KW_TEXT("err_metadata_unpack_limit", "O arquivo de metadados do repositório %s descompactado é maior que %s bytes, o máximo aceito para ele; a configuração MAX_METADATA_SIZE em .kitwrightrc aumenta esse limite."),
    KW_TEXT("err_metadata_xml", "Não é possível ler o arquivo de metadados do repositório %s: %s."),
    KW_TEXT("err_repodata_sync",
            "Os arquivos de configuração repodata %s e %s contêm listas de pacotes que não correspondem."),
    KW_TEXT("err_repodata_checksum",
            "O arquivo %s da origem de pacotes %s não corresponde à sua soma de verificação no repomd.xml."),
    KW_TEXT("err_repodata_sync2",
            "Os arquivos de configuração repodata %s e %s contêm listas de pacotes que não correspondem."),
    KW_TEXT("err_repodata_depname",
            "Erro no repositório repodata '%s':\n"
            "Um nome de dependência está ausente."),
    KW_TEXT("err_repodata_badcond",
            "Erro no repositório repodata '%s': Condição desconhecida '%s' na descrição da dependência."),
    KW_TEXT("err_repodata_entries", "Não é possível ler o arquivo de metadados do repositório %s: o pacote '%s' tem mais de %s entradas na sua lista %s%s, o máximo aceito para uma lista de um pacote."),
    KW_TEXT("err_repodata_entry_bytes", "Não é possível ler o arquivo de metadados do repositório %s: as dependências do pacote '%s' ocupam mais de %s bytes, o máximo aceito para um pacote; o limite é ultrapassado na sua lista %s%s."),
    KW_TEXT("err_repodata_document_entries", "Não é possível ler o arquivo de metadados do repositório %s: até o pacote '%s' ele tem mais de %s entradas de dependências, o máximo aceito para um documento; o limite é ultrapassado na lista %s desse pacote%s."),
    KW_TEXT("err_repodata_document_bytes", "Não é possível ler o arquivo de metadados do repositório %s: até o pacote '%s' as suas dependências ocupam mais de %s bytes, o máximo aceito para um documento; o limite é ultrapassado na lista %s desse pacote%s."),
    KW_TEXT("err_repodata_document_files", "Não é possível ler o arquivo de metadados do repositório %s: até o pacote '%s' ele lista mais de %s arquivos%s, o máximo aceito para um documento."),
    KW_TEXT("err_repodata_document_versions", "Não é possível ler o arquivo de metadados do repositório %s: até o pacote '%s' suas dependências citam mais de %s versões diferentes%s, o máximo aceito para um documento."),
    KW_TEXT("err_syscache_open", "Falha em abrir o arquivo %s:"),
    KW_TEXT("err_syscache_read", "Falha em ler uma descrição de pacotes do arquivo %s."),
    KW_TEXT("err_no_cm", "Erro interno em SourceSysStd, linha 36: o objeto ComponentManager está ausente."),
    KW_TEXT("err_mkdir", "Falha em criar o diretório %s: %s"),
    KW_TEXT("err_rmfile1", "Não é possível excluir o arquivo %s porque ele é um diretório."),
    KW_TEXT("err_rmfile2", "Não foi possível excluir o arquivo %s: %s"),
    KW_TEXT("err_rmdir", "Não é possível excluir o diretório %s: %s"),
    KW_TEXT("err_rename", "Não foi possível renomear o arquivo %s para %s: %s"),
    KW_TEXT("err_copy1", "Não é possível copiar o arquivo %s porque esse arquivo não existe."),
    KW_TEXT("err_copy2", "Não foi possível copiar o arquivo %s porque há um diretório %s, mas não o arquivo."),
    KW_TEXT("err_copy3", "Não é possível copiar o arquivo %s para %s porque já existe um arquivo com esse nome."),
    KW_TEXT("err_opendir", "Falha em abrir o diretório %s: %s"),
    KW_TEXT("err_fileread1", "Não foi possível abrir o arquivo %s: %s."),
    KW_TEXT("err_filewrite1", "Não foi possível abrir o arquivo %s para digitar: %s."),
    KW_TEXT("err_fileread2", "Não foi possível ler o arquivo %s: %s."),
    KW_TEXT("err_filewrite2", "Não foi possível digitar no arquivo %s: %s."),
    KW_TEXT("err_open_missingdir", "O diretório %s não foi encontrado."),
    KW_TEXT("err_prodpkg_read", "Falha em ler as informações sobre os pacotes do produto."),
    KW_TEXT("err_download_mkdir", "Não foi possível criar o diretório %s:"),
    KW_TEXT("err_download_dir_unsafe",
            "O diretório %s não pode guardar com segurança os pacotes baixados: %s não pertence ao root ou outros usuários podem gravar nele.\n"
            "Escolha com a opção --target um diretório no qual somente o root possa gravar."),
    KW_TEXT("err_path_link",
            "O arquivo %s não é gravado: o caminho dele passa pelo link simbólico %s, que uma conta diferente do root pode ter criado ou movido para lá."),
    KW_TEXT("err_std_fn_not_match_re", "O nome do arquivo do pacote %s está incorreto."),
    KW_TEXT("err_util_exec", "Falha em executar o utilitário %s."),
    KW_TEXT("err_file_create", "Não é possível criar o arquivo %s."),

    // Catalogue, releases and components.
    KW_TEXT("err_bad_component", "Você não especificou o nome do componente na descrição de um componente."),
    KW_TEXT("err_self_upgrade_no_md5sum",
            "Não foi possível efetuar o download da soma MD5 do novo binário do Instalador Korvu."),
    KW_TEXT("err_selfupg_avail_ver_too_low",
            "A versão %s de que foi feito download não é adequada para a instalação do produto selecionado."),
    KW_TEXT("err_unable_to_satisfy_version",
            "A versão necessária '%s' não foi encontrada no servidor. \n"
            "Isso pode ter ocorrido por causa de um erro de configuração na origem da instalação."),
    KW_TEXT("err_self_upgrade_failed", "Incapaz de obter a versão exigida do Instalador Korvu: "),
    KW_TEXT("err_unkn_comp_status", "um código desconhecido foi atribuído ao componente do produto."),
    KW_TEXT("err_inf3_parse",
            "Erro de sintaxe no arquivo %s:\n"
            "%s"),
    KW_TEXT("err_inf3_root", "Um elemento raiz XML não foi encontrado no arquivo %s"),
    KW_TEXT("err_inf3_nonprod",
            "Erro de sintaxe no arquivo %s:\n"
            "O elemento raiz está com o nome incorreto."),
    KW_TEXT("err_inf3_noid", "O atributo 'id' do elemento raiz não foi encontrado no arquivo %s"),
    KW_TEXT("err_prod_keypkg", "A lista de pacotes-chave do produto não foi encontrada no arquivo %s"),
    KW_TEXT("err_inf3_norel", "Não há nenhuma lista de versões de lançamento do produto no arquivo %s."),
    KW_TEXT("err_inf3_relid",
            "O atributo 'id' da versão de lançamento não foi encontrado no arquivo %s, em %s"),
    KW_TEXT("err_inf3_relname",
            "O atributo 'name' da versão de lançamento não foi encontrado no arquivo %s, em %s"),
    KW_TEXT("err_inf3_relver",
            "O atributo 'version' da versão de lançamento não foi encontrado no arquivo %s, em %s"),
    KW_TEXT("err_inf3_upgalw",
            "O atributo 'upgrade_allowed_from' da versão de lançamento não foi encontrado no arquivo %s, em %s"),
    KW_TEXT("err_inf3_vndr", "O atributo de construção 'os_vendor' não foi encontrado no arquivo %s, em %s"),
    KW_TEXT("err_inf3_osname", "O atributo de construção 'os_name' não foi encontrado no arquivo %s, em %s"),
    KW_TEXT("err_inf3_osver", "O atributo de construção 'os_version' não foi encontrado no arquivo %s, em %s"),
    KW_TEXT("err_inf3_osarch", "O atributo de construção 'os_arch' não foi encontrado no arquivo %s em %s"),
    KW_TEXT("err_inf3_bcfg", "O atributo de construção 'config' não foi encontrado no arquivo %s, em %s"),
    KW_TEXT("err_missing_attr", "O atributo %s não foi encontrado."),
    KW_TEXT("err_inf_fname", "O atributo de construção 'config' está vazio."),
    KW_TEXT("err_config_parse",
            "Erro de sintaxe no arquivo %s:\n"
            "%s"),
    KW_TEXT("err_binf3_build", "O elemento raiz está com o nome incorreto no arquivo %s"),
    KW_TEXT("err_ports_file", "A lista de arquivos de portas não foi encontrada no arquivo %s"),
    KW_TEXT("err_binf3_comps", "A lista de componentes do produto não foi encontrada no arquivo %s"),
    KW_TEXT("err_binf3_compkey", "A lista de pacotes-chave do componente %s está vazia."),
    KW_TEXT("err_binf3_nocomps2", "A lista de componentes do produto está vazia."),
    KW_TEXT("err_comp_instalr", "O componente %s já está instalado."),
    KW_TEXT("err_comp_uninstall_not_supported", "O componente %s não pode ser removido."),
    KW_TEXT("err_comp_notavail", "O componente %s não está disponível."),
    KW_TEXT("err_comp_required",
            "Não é possível excluir o componente %s:\n"
            "ele é um componente exigido."),
    KW_TEXT("err_comprem_required",
            "Não é possível remover o componente %s:\n"
            "ele é um componente exigido."),
    KW_TEXT("err_no_comps_selected", "Nenhum componente foi especificado para instalação."),
    KW_TEXT("err_no_inst_types", "Você não pode selecionar o tipo de instalação para produtos já instalados."),
    KW_TEXT("err_no_diskspace",
            "Não há espaço em disco suficiente no diretório %s. É necessário liberar até %s megabytes."),
    KW_TEXT("err_misheaders",
            "Os arquivos de configuração %s e %s do Instalador Korvu contêm listas de pacotes que não "
            "correspondem."),
    KW_TEXT("err_mispkg",
            "O pacote %s não foi encontrado em nenhum dos repositórios de pacotes e não pode ser instalado."),
    KW_TEXT("err_incompatible_products", "Os produtos '%s' e '%s' não podem ser instalados no mesmo servidor."),
    KW_TEXT("err_build_incomp",
            "A versão de construção que você tentou instalar não é adequada para o seu sistema operacional."),
    KW_TEXT("err_rel_notfound",
            "A versão de liberação especificada não está presente no servidor. \n"
            "Para descobrir quais versões de liberação estão disponíveis, execute o assistente do Instalador Korvu "
            "com a opção --show-releases ou o comando 'list'."),
    KW_TEXT("err_rel_notsuit",
            "A versão de lançamento selecionada não pode ser instalada porque uma versão mais recente do produto já "
            "está instalada."),
    KW_TEXT("err_rel_notsupp",
            "A versão de lançamento selecionada não está disponível para o seu sistema operacional."),
    KW_TEXT("err_no_prod_rel_id_advice",
            "Execute o Instalador Korvu com a opção --show-releases ou o comando 'list' para obter a lista de "
            "produtos e das suas versões mais recentes disponíveis para instalação. Use a opção "
            "--show-all-releases ou o comando 'list-all' para obter a lista de todos os produtos e das suas "
            "versões na origem da instalação."),
    KW_TEXT("err_no_product_id", "Não há nenhum produto com o ID '%s' na origem da instalação."),
    KW_TEXT("err_no_release_id", "Não há nenhuma versão com o ID '%s' do produto '%s' na origem da instalação."),
    KW_TEXT("err_build_notfound",
            "A compilação do produto especificada não está disponível. \n"
            "Especifique outra compilação usando a opção --mirror-os."),
    KW_TEXT("err_mirror_distfiles", "Falha em efetuar o download do índice de distfiles."),
    KW_TEXT("err_md5_pre", "Não foi possível calcular a soma de verificação MD5 do arquivo %s."),
    KW_TEXT("err_bad_prodverfile", "Há um erro no arquivo de descrição do produto %s."),
    KW_TEXT("err_bad_keypackages",
            "Falha em compilar uma lista de pacotes-chave do componente do produto '%s'."),
    KW_TEXT("err_empty_comp", "Não há pacotes no componente %s."),
    KW_TEXT("err_component_not_resolved",
            "Ocorreu um erro interno no Instalador Korvu, component.h, linha 47."),
    KW_TEXT("err_radiogroup_multiselect",
            "Os componentes %s e %s pertencem ao mesmo grupo de opções e não podem ser selecionados "
            "simultaneamente."),
    KW_TEXT("err_ext_catalog_collect_packages", "Falha ao coletar os pacotes do Catálogo de Extensão: %s."),

    // Installation and package-manager configuration.
    KW_TEXT("err_get_port_version", "A versão da porta %s não foi encontrada."),
    KW_TEXT("err_port_makefile", "Não foi possível ler o arquivo %s/Makefile."),
    KW_TEXT("err_pkg_readinfo", "Não é possível ler a descrição do pacote %s."),
    KW_TEXT("err_open_port_makefile", "Não foi possível abrir o Makefile da porta %s."),
    KW_TEXT("err_port_mk_options", "Não foi possível ler as opções da porta %s."),
    KW_TEXT("err_port_mk_options_file", "Não foi possível ler o arquivo de opções da porta %s."),
    KW_TEXT("err_port_bad_option", "Opção incorreta no arquivo de opções %s."),
    KW_TEXT("err_options_write", "Erro ao digitar o arquivo de opções %s."),
    KW_TEXT("err_pupgr_no_port", "O utilitário portupgrade não está instalado."),
    KW_TEXT("err_no_portbal", "O arquivo de portas %s não foi encontrado:"),
    KW_TEXT("err_empty_portbal", "O arquivo de portas %s está vazio."),
    KW_TEXT("err_bad_ports_url",
            "URL incorreta do arquivo de portas: %s. Especifique uma URL como "
            "\"ftp://ftp.example.com/pub/FreeBSD/ports/ports.tar.gz\"."),
    KW_TEXT("err_tmp_portsdir", "Não é possível criar o diretório temporário %s para a coleção de portas."),
    KW_TEXT("err_unpack_ports", "Não foi possível descompactar o arquivo de portas %s."),
    KW_TEXT("err_unpack_noports", "O arquivo de portas descompactado não contém o diretório 'ports'."),
    KW_TEXT("err_ports_makefile", "Não é possível criar o arquivo korvu.install.mk no diretório %s."),
    KW_TEXT("err_cvsup_create", "Não foi possível criar o arquivo de configuração do cvsup %s."),
    KW_TEXT("err_backup_mkconf", "Não é possível efetuar o backup do arquivo /etc/make.conf."),
    KW_TEXT("err_mkconf_tune", "Não foi possível modificar o arquivo /etc/make.conf."),
    KW_TEXT("err_mkconf_tmpl_inst", "O modelo make.conf %s não foi encontrado."),
    KW_TEXT("err_sysrelease", "Não é possível detectar o número de versão do sistema operacional:"),
    KW_TEXT("err_sysrelease2", "Não é possível detectar o número de versão do sistema operacional:"),
    KW_TEXT("err_sysarch", "Falha em detectar o tipo de arquitetura do sistema:"),
    KW_TEXT("err_pktools_tmpl", "pkgtools: O modelo de configuração %s não foi encontrado."),
    KW_TEXT("err_pkgtools_wrt", "pkgtools: Não é possível digitar no arquivo de configuração %s."),
    KW_TEXT("err_pkg_tools_mlt", "pkgtools: O modelo %s contém várias substituições."),
    KW_TEXT("err_pktools_nosubst", "pkgtools: O modelo não contém substituições."),
    KW_TEXT("err_pim_install", "Não foi possível instalar o pacote %s a partir da porta."),
    KW_TEXT("err_cvsuping", "Falha em atualizar a coleção de portas usando o utilitário cvsup"),
    KW_TEXT("err_make_idx", "Falha em criar o índice de portas."),
    KW_TEXT("err_portopt_get", "Não é possível ler as opções padrão da porta %s."),
    KW_TEXT("err_port_idx", "A porta %s não foi encontrada no índice de portas."),
    KW_TEXT("err_srclist_restore", "Não foi possível restaurar o arquivo %s a partir da sua cópia de backup:"),
    KW_TEXT("err_srclist_backup", "Não é possível efetuar o backup do arquivo %s:"),
    KW_TEXT("err_exec_dpkg_arch_register",
            "Não foi possível executar o comando `/usr/bin/dpkg --add-architecture %s`"),
    KW_TEXT("err_dpkg_arch_register",
            "Não é possível adicionar a arquitetura %s. Por favor, executar o comando "
            "`/usr/bin/dpkg --add-architecture %s` manualmente e reiniciar a instalação ou o upgrade."),
    KW_TEXT("err_aptget_update_exec", "Falha em atualizar o apt cache."),
    KW_TEXT("err_apt_source_unreadable",
            "A conta de download do apt, %s, não consegue ler o repositório de pacotes do produto %s. O "
            "instalador só deixa o apt ler um repositório assim como root quando ninguém além do root pode "
            "alterá-lo, e %s não pertence ao root ou outros usuários podem gravar nele.\n"
            "Torne o repositório legível para %s (por exemplo, mantenha o catálogo em /srv) ou faça com que "
            "somente o root seja o dono de %s e possa gravar nele."),
    KW_TEXT("err_apt_source_link_nowhere",
            "A conta de download do apt, %s, não consegue ler o repositório de pacotes do produto %s. O "
            "instalador só deixa o apt ler um repositório assim como root quando ninguém além do root pode "
            "alterá-lo, e o link %s não leva a lugar nenhum: o apt leria como root o que vier a existir ali.\n"
            "Torne o repositório legível para %s (por exemplo, mantenha o catálogo em /srv) ou remova o link "
            "%s ou faça-o levar a arquivos do root."),
    KW_TEXT("warn_apt_source_failed", "Advertência: O apt não conseguiu ler o repositório de pacotes do produto %s:\n%s"),
    KW_TEXT("err_no_apt", "O utilitário 'apt' não foi encontrado no sistema."),
    KW_TEXT("err_debinstall", "Ocorreu um erro ao tentar instalar os pacotes."),
    KW_TEXT("err_deb_inst_exec", "Falha em executar um comando de instalação de pacotes."),
    KW_TEXT("err_deb_options", "Não foi possível passar as opções padrão de instalação para os pacotes."),
    KW_TEXT("err_debconf_exec",
            "Não é possível executar o debconf para passar as opções padrão de instalação para os pacotes."),
    KW_TEXT("err_rmhold", "Não foi possível remover o pacote %s porque você instruiu o sistema a não fazer isso."),
    KW_TEXT("err_downgrade",
            "Você tem uma versão mais recente do pacote %s instalada no seu sistema.\n"
            "A instalação não irá continuar.\n"
            " \n"
            "Parece que você instalou os pacotes mais recentes do site do fornecedor do seu sistema\n"
            "operacional. Para instalar os pacotes do produto com sucesso, você precisa apontar o\n"
            "Instalador Korvu para o repositório de pacotes do fornecedor. Para isso, criar um arquivo de\n"
            "texto com o nome .kitwrightrc no diretório /root/ do servidor e incluir\n"
            "a seguinte linha no arquivo:\n"
            " \n"
            "ADDITIONAL_SOURCE=\"<type>, <priority>, <url>, <username>, <password>\"\n"
            " \n"
            "onde você deve substituir <type> pelo valor \"repomd\", <priority> por um número de\n"
            "1 a 999 (999 é a prioridade mais alta) e <url> pela URL da origem de atualizações do\n"
            "fornecedor. Os valores <username> e <password> são exigidos\n"
            "somente se o site do fornecedor exigir autenticação. Salvar o arquivo e\n"
            "sair do editor de texto. Em seguida, executar o Instalador Korvu novamente."),
    KW_TEXT("err_hold_replace", "Não é possível substituir o pacote %s porque você instruiu o sistema a não fazer isso."),
    KW_TEXT("err_kernel_depsproblem", "Não foi possível instalar o pacote do kernel."),
    KW_TEXT("err_inst_rpms_cmd", "Ocorreu um erro durante a instalação dos pacotes."),
    KW_TEXT("err_inst_rpms_cmd_exec", "Falha em executar um comando de instalação de pacotes."),
    KW_TEXT("err_inst_msh",
            "Não é possível instalar um pacote baseado em shell por causa de um ciclo de dependências."),
    KW_TEXT("err_inst_shpkg", "Ocorreu um erro durante a instalação do pacote %s."),
    KW_TEXT("err_exec_shpkg", "Falha em executar um comando de instalação de pacotes."),
    KW_TEXT("err_unkn_pkgtype", "Erro interno em Installer, linha 251: tipo de pacote desconhecido."),
    KW_TEXT("err_rpmtrans_pipe",
            "Não foi possível executar uma transação RPM.\n"
            "Falha em criar um canal: %s"),
    KW_TEXT("err_rpmtrans_fork",
            "Não é possível executar uma transação RPM.\n"
            "Falha em realizar uma operação de ramificação: %s"),
    KW_TEXT("err_rpmtrans_noblock",
            "Não foi possível executar uma transação RPM.\n"
            "Falha em mudar um canal para o modo sem bloqueio:\n"
            "%s"),
    KW_TEXT("err_rpmtrans_read",
            "Ocorreu um erro durante a execução de uma transação RPM:\n"
            "falha em ler de um canal."),
    KW_TEXT("err_rpmtrans_sig",
            "Ocorreu um erro durante a execução de uma transação RPM:\n"
            "um sinal não tratado foi recebido do sistema."),
    KW_TEXT("err_rpmtrans_failed", "Ocorreu um erro durante a instalação dos pacotes."),
    KW_TEXT("err_prep_group",
            "Não é possível instalar os pacotes solicitados porque há problemas de dependência dos pacotes."),
    KW_TEXT("err_port_inst", "Ocorreram erros durante a instalação da porta %s."),
    KW_TEXT("err_port_inst_exec", "Falha em executar o comando de instalação da porta %s."),
    KW_TEXT("err_unkn_pkgsys", "Erro interno em Installer, linha 144: sistema de pacotes desconhecido."),
    KW_TEXT("err_rpmdb_open", "Não foi possível abrir o banco de dados RPM."),
    KW_TEXT("err_pkgopen", "Não é possível instalar o pacote %s porque a abertura do arquivo do pacote falhou."),
    KW_TEXT("err_pkgread_rpmts",
            "Não foi possível instalar o pacote %s porque a leitura do cabeçalho do pacote falhou."),
    KW_TEXT("err_pkg_instadd",
            "Não é possível instalar o pacote %s porque a adição do pacote à transação RPM falhou."),
    KW_TEXT("err_rpmtrans_check",
            "Falha em instalar os pacotes:\n"
            "O Instalador Korvu não pôde resolver as dependências dos pacotes."),
    KW_TEXT("err_rpmtrans_err", "Ocorreu um erro durante a instalação dos pacotes."),
    KW_TEXT("err_pupgr_port_old", "A versão %s do utilitário portupgrade é antiga demais."),
    KW_TEXT("err_sysports_install", "Falha em instalar as portas do sistema."),
    KW_TEXT("err_prodports_install", "Falha em instalar as portas do produto."),
    KW_TEXT("err_deb_initobj", "Erro interno: tipo de configurador de sistema incompatível."),
    KW_TEXT("err_pkginst_up2date", "O utilitário up2date falhou em instalar os pacotes exigidos."),
    KW_TEXT("err_pkginst_up2date_exec", "Falha em executar o utilitário up2date."),
    KW_TEXT("err_up2date_configure_failed", "Falha em configurar o utilitário up2date."),
    KW_TEXT("err_yum_not_found", "O utilitário Yum não está instalado no seu sistema."),
    KW_TEXT("err_yum_version_unsupported",
            "Uma versão do Yum não suportada foi detectada (pelo menos 3.2.22 é exigida).\n"
            "A instalação não irá continuar.\n"
            "Instalar as últimas atualizações no seu sistema e tentar novamente."),
    KW_TEXT("err_yum_no_repos", "Não há repositórios Yum ativados.A instalação não é possível."),
    KW_TEXT("err_pkginst_yum", "O utilitário Yum falhou em instalar os pacotes exigidos."),
    KW_TEXT("err_pkginst_yum_exec", "Falha em executar o utilitário Yum."),
    KW_TEXT("err_zypper_not_found", "O utilitário Zypper não está instalado no seu sistema."),
    KW_TEXT("err_zypper_version_unsupported",
            "Uma versão do Zypper não suportada foi detectada (pelo menos 0.11.6 é exigida).\n"
            "A instalação não irá continuar.\n"
            "Instale as últimas atualizações no seu sistema e tente novamente."),
    KW_TEXT("err_addrepo_zypper", "Não foi possível adicionar um repositório ao Zypper"),
    KW_TEXT("err_pkginst_zypper", "O utilitário Zypper falhou em instalar os pacotes exigidos."),
    KW_TEXT("err_pkginst_zypper_exec", "Falha em executar o utilitário Zypper."),
    KW_TEXT("err_installation_stopped", "A instalação não irá continuar"),
    KW_TEXT("err_installation_stopped_apt_error", "O apg-get falhou com a seguinte mensagem:"),
    KW_TEXT("err_sysconf_init", "Erro interno: seqüência incorreta de funções chamadas."),
    KW_TEXT("err_qvag_emptydta", "O QVAgent retornou uma resposta incorreta."),
    KW_TEXT("err_qvag_error", "O QVAgent falhou em processar a solicitação."),
    KW_TEXT("err_qvag_emptysys", "O QVAgent retornou uma resposta incorreta."),
    KW_TEXT("err_qvag_sendrq", "Falha em enviar uma solicitação ao QVAgent: %s."),
    KW_TEXT("err_qvag_recvans", "Falha em receber uma resposta do QVAgent: %s."),
    KW_TEXT("err_qvag_parseans", "O QVAgent retornou uma resposta incorreta."),
    KW_TEXT("err_qvag_badans", "O QVAgent retornou uma resposta incorreta."),
    KW_TEXT("err_qvag_unknans", "O QVAgent retornou uma resposta incorreta."),
    KW_TEXT("err_ports_no_template", "O modelo de configuração %s não foi encontrado."),
    KW_TEXT("err_no_pkg_local_src", "A instalação a partir de mídia local não é suportada no FreeBSD."),
    KW_TEXT("err_timezone_not_configured",
            "O arquivo de fuso horário /etc/localtime não foi encontrado. Executar o tzsetup para definir o fuso "
            "horário"),
    KW_TEXT("err_prep_actions_failed",
            "Ocorreu um erro durante a realização das ações PREP da instalação (consultar registro para "
            "detalhes). A instalação foi revertida."),
    KW_TEXT("err_post_actions_failed",
            "Ocorreu um erro durante a realização da instalação de ações POST (consultar registro para detalhes)."),
    KW_TEXT("err_examine_launch_failed", "Falha em iniciar o script de verificação '%s'."),
    KW_TEXT("err_ext_catalog_feed_dwnld",
            "Falha em realizar o download do feed do catálogo de extensão pela URL %s:\n"
            "%s"),
    KW_TEXT("err_ext_catalog_feed_parse", "Falha ao analisar o feed de Catálogo de Extensões: %s."),
    KW_TEXT("err_ext_catalog_feed_parse_item", "Falha ao analisar o item do feed do Catálogo de Extensões: %s."),

    // Options, command line, wizard input and settings checks.
    KW_TEXT("err_undef_wmode", "Erro interno em main, linha 348: modo de operação desconhecido."),
    KW_TEXT("err_rel_nocurrent",
            "A versão atualmente instalada do produto com o ID '%s' não está mais disponível na origem da "
            "instalação. \n"
            "Faça o upgrade para a próxima versão disponível do produto para receber atualizações de software."),
    KW_TEXT("err_prod_nocurrent", "O produto '%s' ainda não está instalado."),
    KW_TEXT("err_no_command",
            "Nenhuma opção de comando foi especificada. Para obter a lista de opções de comando, execute o "
            "utilitário Korvu Installer com a opção --help-options."),
    KW_TEXT("err_stopped_by_user", "A instalação foi interrompida por solicitação de um usuário. "),
    KW_TEXT("err_kern_inst",
            "A instalação desta versão do produto exige que você permita que o utilitário do instalador instale "
            "o pacote do kernel.\n"
            "Para isso, você precisa reiniciar a instalação executando o utilitário do instalador com a opção "
            "--allow-kernel-install."),
    KW_TEXT("err_mirr_src", "Especifique um servidor remoto que você deseja espelhar."),
    KW_TEXT("err_rcfile_open", "Não é possível ler o arquivo de configuração do instalador %s."),
    KW_TEXT("err_mirror_order",
            "As opções foram especificadas na ordem errada. \n"
            "Primeiro, especifique a versão de liberação usando a opção --select-release-id e, em seguida, "
            "especifique quais compilações baixar usando a opção --mirror-os."),
    KW_TEXT("err_unkn_option",
            "Uma opção desconhecida foi especificada. Execute o Instalador Korvu com a opção --help-options para "
            "ver as opções disponíveis na interface baseada em opções que você está usando."),
    KW_TEXT("err_unkn_arg",
            "Erro de análise da linha de comando: Não deve haver mais argumentos após as opções. \n"
            "Os seguintes argumentos foram encontrados após a última opção: \n"),
    KW_TEXT("err_cmd_override",
            "Uma combinação errada de opções foi especificada. \n"
            "As opções %s e %s não podem ser usadas juntas.\n"
            "Consulte a página de ajuda do instalador para obter detalhes (execute o Instalador Korvu com a opção "
            "--help-options)."),
    KW_TEXT("err_bool_val",
            "O valor errado '%s' foi especificado para o parâmetro '%s'. \n"
            "Você pode usar somente os valores \"yes\" ou \"no\" com este parâmetro."),
    KW_TEXT("err_rc_syntax", "Erro de sintaxe no arquivo de configuração do Instalador Korvu:"),
    KW_TEXT("err_rc_param", "Parâmetro desconhecido no arquivo rc: "),
    KW_TEXT("err_rc_line",
            "%s'\n"
            "Todas as linhas devem estar no formato 'parâmetro_nome=parâmetro_valor'."),
    KW_TEXT("err_options_ini_line", "Erro de sintaxe no arquivo de configurações dos componentes %s na linha %s."),
    KW_TEXT("err_rc_eqsign",
            "'%s'. O sinal de igual (=) está ausente. \n"
            "Todas a linhas devem estar no formato 'parameter_name=parameter_value'."),
    KW_TEXT("err_rc_value",
            "%s' - o valor do parâmetro está ausente.\n"
            "Todas as linhas devem estar no formato 'parâmetro_nome=parâmetro_valor'."),
    KW_TEXT("err_bad_src_nargs", "Você precisa especificar três ou cinco parâmetros."),
    KW_TEXT("err_src_args", "Definição incorreta de uma fonte adicional: '%s'"),
    KW_TEXT("err_source_file_host", "A URL de arquivo '%s' indica o host '%s'. Uma URL de arquivo só pode indicar um local deste servidor: file:/CAMINHO, file:///CAMINHO ou file://localhost/CAMINHO."),
    KW_TEXT("err_src_priority",
            "Uma origem adicional foi especificada incorretamente usando a opção \n"
            "--add-source: você precisa especificar a prioridade no intervalo de 1 a 999."),
    KW_TEXT("err_src_xmlblist", "As opções --enable-xml-output e --show-os-list não podem ser usadas ao mesmo tempo."),
    KW_TEXT("err_user_lost", "Você acabou de encerrar a sua sessão pressionando Ctrl + D."),
    KW_TEXT("err_holdpkgs_list",
            "Valores incorretos foram especificados para o parâmetro HOLD_PACKAGES no arquivo de configuração do "
            "instalador."),
    KW_TEXT("err_show_pkglist", "Não foi possível mostrar uma lista de pacotes."),
    KW_TEXT("err_noquote_closed", "Aspas de fechamento não foram encontradas."),
    KW_TEXT("err_chk_exclusive", "Falha em verificar se o Instalador Korvu já está funcionando."),
    KW_TEXT("err_not_float_number", "O valor não é um número. Usar somente dígitos e um ponto decimal."),
    KW_TEXT("err_not_email", "Especificar um endereço de e-mail, por exemplo: admin@example.com"),
    KW_TEXT("err_not_domain", "Especificar um nome de domínio, por exemplo: sub.example.com"),
    KW_TEXT("err_not_hostname", "Especificar um nome de domínio, por exemplo: host.example.com, ou um endereço IP."),
    KW_TEXT("err_not_url", "Especificar uma URL no formato protocol://path"),
    KW_TEXT("err_passwds_missmatch", "As senhas especificadas não correspondem"),
    KW_TEXT("err_ssl_strong_recomended",
            "Advertência: Recomendamos que você se conecte ao assistente de instalação baseado na Web\n"
            "por uma conexão segura, para evitar que a sua senha administrativa\n"
            "seja interceptada por terceiros. Para isso, emitir\n"
            "o comando installer_file_name --web-interface --ssl-cert\n"
            "/root/my_server_cert.pem, onde /root/my_server_cert.pem é o caminho\n"
            "do arquivo do certificado SSL que você usará para proteger as conexões\n"
            "com o Korvu. Esse deve ser um certificado SSL válido\n"
            "adquirido de uma autoridade de certificação, ou um certificado SSL autoassinado.\n"
            "Se você entende os riscos de segurança e não deseja usar uma conexão\n"
            "segura, emitir o comando installer_file_name --web-interface --without-ssl.\n"),
    KW_TEXT("err_param_invalid",
            "Não é possível aplicar a configuração '%s' por causa de um valor incorreto ('%s')"),
    KW_TEXT("err_params_file_target",
            "O arquivo de parâmetros %s indicado pela descrição da construção foi recusado: ele deve ser um caminho "
            "absoluto sem \"..\" que não indique um diretório, um link simbólico ou um arquivo especial."),
    KW_TEXT("param_path_not_valid", "O caminho especificado não é válido."),
    KW_TEXT("param_path_not_full", "O caminho especificado não está completo. Especificar um caminho completo."),
    KW_TEXT("param_path_not_directory", "O caminho especificado não é um diretório."),
    KW_TEXT("param_path_contains_invalid_characters",
            "O caminho especificado contém caracteres não suportados. Somente caracteres do alfabeto latino são "
            "suportados."),
    KW_TEXT("param_path_not_exists", "O caminho especificado não existe."),
    KW_TEXT("param_password_too_short",
            "A senha especificada é muito curta. A senha deve ter no mínimo %s caracteres"),
    KW_TEXT("param_password_too_long",
            "A senha especificada é muito longa. A senha não deve ter mais de %s caracteres."),
    KW_TEXT("param_password_contains_invalid_characters", "A senha especificada contém símbolos não suportados."),
    KW_TEXT("param_password_policy_not_valid", "A senha especificada não é válida."),
    KW_TEXT("param_password_policy_too_short",
            "A senha especificada não atende à política de senhas: ela é muito curta."),
    KW_TEXT("param_password_policy_too_long",
            "A senha especificada não atende à política de senhas: ela é muito longa."),
    KW_TEXT("param_password_policy_too_simple",
            "A senha especificada não atende à política de senhas: ela não é suficientemente complexa."),
    KW_TEXT("param_password_validation_failed",
            "A senha especificada não pôde ser validada por um motivo desconhecido."),
    KW_TEXT("err_examine_stopped",
            "\n"
            " Resolver todos os problemas encontrados e executar o Instalador Korvu novamente."),
    KW_TEXT("err_custom_installation_in_non_interactive_mode",
            "--installation-type Custom não é permitido no modo não interativo. Para realizar uma instalação "
            "personalizada, use a opção --install-component."),
    KW_TEXT("err_not_root", "O Instalador Korvu deve ser realizado com os privilégios de administrador."),
    KW_TEXT("err_retry_arg", "Argumento incorreto para a opção %s: deve ser um número inteiro positivo."),
    KW_TEXT("err_no_installed_product",
            "Não há produtos instalados no sistema. A instalação não irá continuar."),
    KW_TEXT("err_cmd_upgrade_no_smth",
            "O comando 'upgrade' necessita que a liberação seja especificada explicitamente. "),
    KW_TEXT("err_cmd_upgrade_no_product",
            "Comece adicionando à linha de comando o ID do produto para o qual você deseja atualizar, tirado da "
            "tabela acima ou da saída do comando \"list\"."),
    KW_TEXT("err_cmd_upgrade_no_release",
            "Certifique-se de que o ID do produto e a versão de liberação, ou o ID de liberação, estejam presentes "
            "na linha de comando. Consulte a tabela acima ou a saída do comando \"list\" para ver os valores "
            "possíveis."),
    KW_TEXT("err_opt_conflict", "As opções '--%s'  e '--%s' não podem ser especificadas juntas."),
    KW_TEXT("err_opt_requires", "A opção '--%s' necessita que a opção '--%s' seja especificada."),
    KW_TEXT("err_opt_list_requires_exact_release",
            "As opções --presets, --components e --options exigem que a liberação exata seja especificada, como ID "
            "de liberação ou como ID e versão do produto."),
    KW_TEXT("err_opt_version_requires_prod_id",
            "Um ID de produto deve ser especificado junto com a versão '%s' para especificar uma versão"),
    KW_TEXT("err_opt_no_rel_for_version_in_prod_id",
            "Não é possível encontrar a liberação com a versão '%s' no produto '%s'."),
    KW_TEXT("err_opt_no_rel_id", "Não é possível encontrar a liberação com o ID '%s'."),
    KW_TEXT("err_opt_only_prod_id_selector", "Somente o seletor de ID de produto é permitido para o comando '%s'."),
    KW_TEXT("err_opt_no_installed_prods",
            "Nenhum produto está instalado ainda. Use o comando 'install' para instalar um primeiro."),
    KW_TEXT("err_opt_panel_only_requires_korvu",
            "A opção --panel-only necessita que o seletor de ID de produto seja '%s', especificado: %s"),
    KW_TEXT("err_opt_need_prod_id",
            "Especifique um produto a alterar adicionando o seletor de ID de produto à linha de comando. Os "
            "seguintes produtos estão instalados no momento: %s."),
    KW_TEXT("err_opt_unknown_names", "A versão %s não tem componente, predefinição ou configuração com o nome: %s.\nNomes válidos: %s."),
    KW_TEXT("err_pkg_left_installed", "O pacote %s de um componente indicado para remoção ainda está no sistema (estado do dpkg %s)."),
    KW_TEXT("err_opt_unknown_command",
            "Comando desconhecido: %s \n"
            "Use o comando 'help' sem argumentos para obter a lista de comandos disponíveis."),
    KW_TEXT("err_opt_parse_add",
            "Execute o Instalador do Korvu com as opções 'help %s -v' para obter detalhes sobre as opções "
            "disponíveis com este comando."),
    KW_TEXT("err_opt_selector_no_match",
            "O seletor '%s' não corresponde a nenhum ID de produto, ID de liberação, nível de liberação ou versão "
            "de liberação. "),
    KW_TEXT("err_opt_selector_ambigous", "O seletor '%s' é ambíguo. "),
    KW_TEXT("err_opt_selector_use_list",
            "Use o comando 'list' ou 'list-all' para listar as entidades conhecidas."),
    KW_TEXT("err_opt_selector_multiple_prod_ids", "Não é possível selecionar vários produtos ao mesmo tempo: %s. "),
    KW_TEXT("err_opt_selector_multiple_rel_ids", "Não é possível selecionar várias IDs de liberação ao mesmo tempo: %s. "),
    KW_TEXT("err_opt_selector_multiple_versions", "Não é possível selecionar várias versões ao mesmo tempo: %s. "),
    KW_TEXT("err_opt_selector_rel_id_and_version",
            "Não é possível selecionar a ID de liberação '%s' e a versão '%s' ao mesmo tempo. "),
    KW_TEXT("err_opt_selector_only_one", "Especifique somente um deles na linha de comando."),
    KW_TEXT("err_opt_show_options_wo_components",
            "A opção --show-options é usada somente com --show-components."),
    KW_TEXT("err_opt_repatch_skip_patch_conflict",
            "As opções --reinstall-patch (ou --repatch) e --skip-patch são mutuamente exclusivas"),
    KW_TEXT("err_opt_int_uninst_wo_rm_everything",
            "A opção --interactive-uninstall é usada somente com --remove-everything"),
    KW_TEXT("err_prod_ver_already_installed",
            "A versão %s do produto '%s' já está instalada. Use o comando 'update' para atualizá-la ou o comando "
            "'add' para instalar componentes adicionais."),

    // The status server.
    KW_TEXT("err_start_remote_monitor_server",
            "Falha em iniciar o servidor que informa o status da instalação."),
};

// Pairs the help, wizard, progress and report rows with their row count. The count comes from
// sizeof general / sizeof *general: the array's total size divided by the size of one MessageRow.
// For a 3-row array that is 3 * sizeof(MessageRow) / sizeof(MessageRow) = 3. The count follows the
// initializer list, so adding or removing a KW_TEXT row needs no other edit. The division works
// only because general is an array in this scope; applied to a pointer it would give a wrong
// count. Because general is declared static, other files can reach these rows only through this
// table.
const MessageTable locale_tables::pt_BR_1{general, sizeof general / sizeof *general};
// Builds the web interface table the same way: the array pointer plus sizeof web / sizeof *web as
// its row count. It is separate from the table on the previous line, so rows added to web change
// only this count. Its cancel confirmations keep their doubled backslash in the row text itself.
// This table does not undo that escape, so the text reaches whoever reads the row unchanged.
const MessageTable locale_tables::pt_BR_2{web, sizeof web / sizeof *web};
// Builds the error table from the errors array and its sizeof-derived row count. It includes the
// settings-check texts and the status-server line at its end. Like the other two arrays, errors
// has internal linkage, so this exported table is the only name other files can use for these
// rows. Rows with several %s slots, such as err_repodata_entries, take their arguments in the
// order the placeholders appear in the Portuguese text.
const MessageTable locale_tables::pt_BR_3{errors, sizeof errors / sizeof *errors};

// Loads chunk 1 by handing pt_BR_1 to overlay. The rows it points to are static arrays that live
// for the whole program, so anything overlay keeps from the table remains valid after this loader
// returns. This loader passes only the general table, so calling it on its own brings in none of
// the web or error texts.
void Messages::messages_rep::load_pt_BR_1() { overlay(locale_tables::pt_BR_1); }
// Loads chunk 2 by passing the web table to overlay. It differs from the loaders before and after
// it only in which table it passes. Calling it touches only the keys listed in the web array; the
// help and error texts depend on whether their own loaders run.
void Messages::messages_rep::load_pt_BR_2() { overlay(locale_tables::pt_BR_2); }
// Loads chunk 3 by passing the errors table to overlay. Like the other two loaders, it holds no
// state of its own, and everything it passes lives in static storage. Each of the three loaders
// refers to a different table, so one chunk can be loaded without loading the other two.
void Messages::messages_rep::load_pt_BR_3() { overlay(locale_tables::pt_BR_3); }
